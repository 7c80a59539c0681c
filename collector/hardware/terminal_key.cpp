#include "collector/hardware/terminal_key.h"

#include <algorithm>

#include "collector/hardware/adapters.h"
#include "collector/hardware/ascii_text.h"
#include "collector/hardware/disk_serial.h"
#include "collector/store/identifiers.h"

namespace quill::hardware {
namespace {

constexpr std::size_t kMacTextLength = 17;

}  // namespace

std::string ComposeTerminalKey(std::string_view diskSerialText, std::string_view serialNumberText,
                               std::string_view adapterList, const FallbackKeySource& fallback) {
  std::string key = Trim(diskSerialText) + Trim(serialNumberText);
  const std::size_t hash = adapterList.find('#');
  if (hash != std::string_view::npos) {
    std::string mac(adapterList.substr(hash + 1, kMacTextLength));
    mac.erase(std::remove(mac.begin(), mac.end(), '-'), mac.end());
    key += mac;
  }
  if (key.empty() && fallback) key = fallback();
  return key;
}

std::string BuildTerminalKey(platform::Disks& disks, platform::NetworkAdapters& adapters,
                             const FallbackKeySource& fallback) {
  const std::uint32_t number = ReadDiskSerialNumber(disks);
  return ComposeTerminalKey(DiskSerialText, std::to_string(number), BuildAdapterList(adapters), fallback);
}

std::string BuildTerminalKey(platform::Disks& disks, platform::NetworkAdapters& adapters,
                             platform::SystemInfo& system) {
  return BuildTerminalKey(disks, adapters, [&system] { return store::ProcessorIdText(system); });
}

}  // namespace quill::hardware
