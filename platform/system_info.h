#pragma once
// The system-information concern: facts about the running program and the machine (its folder, the process
// width, processor identification) and fresh GUIDs.
#include <cstdint>
#include <string>

namespace quill::platform {

struct Guid {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::uint8_t data4[8] = {};
};

struct CpuIdRegisters {
  std::uint32_t eax = 0;
  std::uint32_t ebx = 0;
  std::uint32_t ecx = 0;
  std::uint32_t edx = 0;
};

class SystemInfo {
 public:
  virtual ~SystemInfo() = default;
  // Folder of the running executable including its trailing separator; "" when it cannot be obtained.
  virtual std::string ModuleDirectory() = 0;
  // A fresh GUID; false (and `guid` untouched) when none could be made.
  [[nodiscard]] virtual bool CreateGuid(Guid& guid) = 0;
  // Processor identification leaf/sub-leaf; all zero on processors without the instruction.
  virtual CpuIdRegisters CpuId(std::uint32_t leaf, std::uint32_t subleaf) = 0;
  // True for a 32-bit process on 64-bit Windows.
  virtual bool IsWow64Process() = 0;
};

// The real machine of this build.
SystemInfo& SystemInformation();

}  // namespace quill::platform
