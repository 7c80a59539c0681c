// System information natively: the program's folder from /proc, random version-4 GUIDs, the processor's own
// identification, and never WOW64.
#include <unistd.h>

#include <random>

#include "platform/cpuid.h"
#include "platform/system_info.h"

namespace quill::platform {
namespace {

class NativeSystemInfo final : public SystemInfo {
 public:
  std::string ModuleDirectory() override {
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || static_cast<size_t>(n) >= path.size()) return "";
    path.resize(static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
  }

  bool CreateGuid(Guid& guid) override {
    std::uint32_t words[4];
    for (auto& w : words) w = device_();
    guid.data1 = words[0];
    guid.data2 = static_cast<std::uint16_t>(words[1] >> 16);
    guid.data3 = static_cast<std::uint16_t>((words[1] & 0x0FFF) | 0x4000);  // version 4
    for (int i = 0; i < 8; ++i) guid.data4[i] = static_cast<std::uint8_t>(words[2 + i / 4] >> (8 * (i % 4)));
    guid.data4[0] = static_cast<std::uint8_t>((guid.data4[0] & 0x3F) | 0x80);  // variant 1
    return true;
  }

  CpuIdRegisters CpuId(std::uint32_t leaf, std::uint32_t subleaf) override { return ReadCpuId(leaf, subleaf); }

  bool IsWow64Process() override { return false; }

 private:
  // Opened once: a new device per GUID costs more than the rest of the row it keys.
  std::random_device device_;
};

}  // namespace

SystemInfo& SystemInformation() {
  static NativeSystemInfo info;
  return info;
}

}  // namespace quill::platform
