#pragma once
// System information for tests: fixed or scripted answers, and the questions asked.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/system_info.h"

namespace quill::testing {

class FakeSystemInfo final : public platform::SystemInfo {
 public:
  struct CpuIdCall {
    std::uint32_t leaf;
    std::uint32_t subleaf;
  };

  std::string ModuleDirectory() override { return moduleDirectory; }

  bool CreateGuid(platform::Guid& out) override {
    if (guidFails) return false;
    out = nextGuid ? nextGuid() : guid;
    return true;
  }

  platform::CpuIdRegisters CpuId(std::uint32_t leaf, std::uint32_t subleaf) override {
    cpuIdCalls.push_back({leaf, subleaf});
    if (leaf == 1) return leaf1;
    if (leaf == 3) return leaf3;
    return {};
  }

  bool IsWow64Process() override { return wow64; }

  std::string moduleDirectory;
  platform::Guid guid;                       // the GUID handed out, unless nextGuid is set
  std::function<platform::Guid()> nextGuid;  // makes each GUID
  bool guidFails = false;
  platform::CpuIdRegisters leaf1;
  platform::CpuIdRegisters leaf3;
  bool wow64 = false;

  std::vector<CpuIdCall> cpuIdCalls;
};

}  // namespace quill::testing
