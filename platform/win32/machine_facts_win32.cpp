// The machine-facts seam with RtlGetVersion (GetVersionExA where it is missing) and GlobalMemoryStatusEx.
#include <windows.h>

#include <string>

#include "platform/code_page.h"
#include "platform/machine_facts.h"

namespace quill::platform {
namespace {

// RtlGetVersion's status type, without the driver headers.
using NtStatus = LONG;

template <typename Fn>
Fn Lookup(const char* module, const char* name) {
  HMODULE handle = GetModuleHandleA(module);
  return handle ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(handle, name))) : nullptr;
}

class Win32MachineFacts final : public MachineFacts {
 public:
  SystemStatus ReadWindowsVersion(WindowsVersion& version) override {
    // GetVersionEx reports 6.2 on every Windows since 8 to a program without a compatibility manifest;
    // ntdll's RtlGetVersion tells the truth. Looked up by name, as it is not in the import libraries.
    using RtlGetVersionFn = NtStatus(WINAPI*)(OSVERSIONINFOEXW*);
    if (auto rtlGetVersion = Lookup<RtlGetVersionFn>("ntdll", "RtlGetVersion")) {
      OSVERSIONINFOEXW info{};
      info.dwOSVersionInfoSize = sizeof info;
      if (rtlGetVersion(&info) == 0) {
        version = {info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber, WideToAnsi(info.szCSDVersion),
                   info.wProductType != VER_NT_WORKSTATION};
        return {};
      }
    }
    OSVERSIONINFOEXA info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info))) return {GetLastError()};
    version = {info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber, info.szCSDVersion,
               info.wProductType != VER_NT_WORKSTATION};
    return {};
  }

  SystemStatus ReadPhysicalMemory(std::uint64_t& bytes) override {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status)) return {GetLastError()};
    bytes = status.ullTotalPhys;
    return {};
  }
};

}  // namespace

MachineFacts& SystemMachineFacts() {
  static Win32MachineFacts facts;
  return facts;
}

}  // namespace quill::platform
