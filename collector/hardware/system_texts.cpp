#include "collector/hardware/system_texts.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "collector/hardware/ascii_text.h"
#include "collector/hardware/wmi_probes.h"
#include "collector/software/registry_values.h"

namespace quill::hardware {
namespace {

using platform::RegistryRoot;
using software::ReadNumber;
using software::ReadText;

constexpr char kSystemKey[] = "HARDWARE\\DESCRIPTION\\System";
constexpr char kBiosKey[] = "HARDWARE\\DESCRIPTION\\System\\BIOS";
constexpr char kFirstProcessorKey[] = "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";

// The HARDWARE tree is the same in both registry views.
platform::OpenedKey OpenMachineKey(platform::Registry& registry, const char* path) {
  return registry.Open(RegistryRoot::LocalMachine, path, platform::kKeyRead);
}

// Appends `part` trimmed, after a blank when the text already holds something.
void AppendPart(std::string& text, const std::string& part) {
  std::string trimmed = Trim(part);
  if (trimmed.empty()) return;
  if (!text.empty()) text += ' ';
  text += trimmed;
}

// Every string of a value: a REG_MULTI_SZ lists several (SystemBiosVersion does), other text types one.
std::vector<std::string> ReadStrings(platform::RegistryKey& key, const std::string& name) {
  platform::RegistryValue value;
  if (!key.ReadValue(name, value)) return {};
  if (value.type != platform::kRegMultiSz) return {ReadText(key, name)};
  std::vector<std::string> strings;
  std::size_t start = 0;
  while (start < value.data.size()) {
    std::size_t end = value.data.find('\0', start);
    if (end == std::string::npos) end = value.data.size();
    if (end == start) break;  // the empty string that ends the list
    strings.push_back(value.data.substr(start, end - start));
    start = end + 1;
  }
  return strings;
}

struct ProductName {
  std::uint32_t major;
  std::uint32_t minor;
  bool server;
  std::uint32_t fromBuild;  // the first build that carries the name
  const char* name;
};

// Later builds of one version first: the first row that fits names the product.
constexpr ProductName kProductNames[] = {
    {10, 0, false, 22000, "Windows 11"},
    {10, 0, false, 0, "Windows 10"},
    {10, 0, true, 26100, "Windows Server 2025"},
    {10, 0, true, 20348, "Windows Server 2022"},
    {10, 0, true, 17763, "Windows Server 2019"},
    {10, 0, true, 0, "Windows Server 2016"},
    {6, 3, false, 0, "Windows 8.1"},
    {6, 3, true, 0, "Windows Server 2012 R2"},
    {6, 2, false, 0, "Windows 8"},
    {6, 2, true, 0, "Windows Server 2012"},
    {6, 1, false, 0, "Windows 7"},
    {6, 1, true, 0, "Windows Server 2008 R2"},
    {6, 0, false, 0, "Windows Vista"},
    {6, 0, true, 0, "Windows Server 2008"},
    {5, 2, false, 0, "Windows XP Professional x64 Edition"},
    {5, 2, true, 0, "Windows Server 2003"},
    {5, 1, false, 0, "Windows XP"},
    {5, 1, true, 0, "Windows XP"},
    {5, 0, false, 0, "Windows 2000"},
    {5, 0, true, 0, "Windows 2000 Server"},
};

}  // namespace

std::string WindowsProductName(const platform::WindowsVersion& version) {
  for (const ProductName& product : kProductNames) {
    if (product.major == version.major && product.minor == version.minor && product.server == version.server &&
        version.build >= product.fromBuild) {
      return product.name;
    }
  }
  return "Windows";
}

std::string SystemVersionText(platform::MachineFacts& machine, platform::SystemInfo& system) {
  platform::WindowsVersion version;
  if (!machine.ReadWindowsVersion(version).ok()) return "";
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, " %u.%u ", static_cast<unsigned>(version.major),
                static_cast<unsigned>(version.minor));
  char build[32];
  std::snprintf(build, sizeof build, "(Build %u)", static_cast<unsigned>(version.build));
  return WindowsProductName(version) + numbers + version.servicePack + build +
         (system.IsWow64Process() ? " (64bit)" : " (32bit)");
}

std::string BiosText(platform::Registry& registry) {
  std::string text;
  if (auto system = OpenMachineKey(registry, kSystemKey)) {
    for (const std::string& line : ReadStrings(*system, "SystemBiosVersion")) AppendPart(text, line);
    AppendPart(text, ReadText(*system, "SystemBiosDate"));
  }
  if (!text.empty()) return text;
  if (auto bios = OpenMachineKey(registry, kBiosKey)) {
    for (const char* name : {"BIOSVendor", "BIOSVersion", "BIOSReleaseDate"}) AppendPart(text, ReadText(*bios, name));
  }
  return text;
}

std::string ProcessorText(platform::Registry& registry) {
  auto processor = OpenMachineKey(registry, kFirstProcessorKey);
  if (!processor) return "";
  std::string text;
  AppendPart(text, ReadText(*processor, "ProcessorNameString"));
  std::uint32_t megahertz = 0;
  if (ReadNumber(*processor, "~MHz", megahertz) && megahertz > 0) {
    char speed[32];
    std::snprintf(speed, sizeof speed, "%dGHZ", static_cast<int>((megahertz + 500) / 1000));
    AppendPart(text, speed);
  }
  return text;
}

std::string MemoryText(platform::Wmi& wmi, platform::MachineFacts& machine) {
  std::string modules = SmbiosMemoryText(wmi);
  if (!modules.empty()) return modules;
  std::uint64_t bytes = 0;
  if (!machine.ReadPhysicalMemory(bytes).ok()) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%ldMB", static_cast<long>(bytes / (1024 * 1024)));
  return text;
}

}  // namespace quill::hardware
