// System information with the Win32 calls.
#include <windows.h>
#include <objbase.h>

#include "platform/cpuid.h"
#include "platform/system_info.h"

namespace quill::platform {
namespace {

class Win32SystemInfo final : public SystemInfo {
 public:
  std::string ModuleDirectory() override {
    std::string path(MAX_PATH, '\0');
    for (;;) {
      const DWORD n = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
      if (n == 0) return "";
      if (n < path.size()) {
        path.resize(n);
        break;
      }
      path.resize(path.size() * 2);  // truncated: try a larger buffer
      if (path.size() > 32768) return "";
    }
    const size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
  }

  bool CreateGuid(Guid& guid) override {
    // CoCreateGuid needs no COM apartment, so none is entered here.
    GUID g{};
    if (FAILED(CoCreateGuid(&g))) return false;
    guid.data1 = g.Data1;
    guid.data2 = g.Data2;
    guid.data3 = g.Data3;
    for (int i = 0; i < 8; ++i) guid.data4[i] = g.Data4[i];
    return true;
  }

  CpuIdRegisters CpuId(std::uint32_t leaf, std::uint32_t subleaf) override { return ReadCpuId(leaf, subleaf); }

  bool IsWow64Process() override {
    // Looked up by name: older systems lack the call, and then the answer is "no".
    using Fn = BOOL(WINAPI*)(HANDLE, PBOOL);
    HMODULE kernel = GetModuleHandleA("kernel32");
    if (!kernel) return false;
    auto fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(kernel, "IsWow64Process")));
    BOOL wow = FALSE;
    return fn && fn(GetCurrentProcess(), &wow) && wow;
  }
};

}  // namespace

SystemInfo& SystemInformation() {
  static Win32SystemInfo info;
  return info;
}

}  // namespace quill::platform
