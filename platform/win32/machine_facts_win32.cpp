// The machine-facts seam with RtlGetVersion (GetVersionExA where it is missing), IsWow64Process and
// GlobalMemoryStatusEx.
#include <windows.h>

#include <string>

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

std::string WideToAnsi(const wchar_t* wide) {
  const int n = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return {};
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide, -1, out.data(), n, nullptr, nullptr);
  out.resize(static_cast<std::size_t>(n - 1));
  return out;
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

  bool Is64BitWindows() override {
    if constexpr (sizeof(void*) == 8) return true;
    // A 32-bit program is on 64-bit Windows exactly when it runs under WOW64. Older systems lack the call,
    // and then the answer is "no".
    using IsWow64ProcessFn = BOOL(WINAPI*)(HANDLE, PBOOL);
    auto isWow64Process = Lookup<IsWow64ProcessFn>("kernel32", "IsWow64Process");
    BOOL wow = FALSE;
    return isWow64Process && isWow64Process(GetCurrentProcess(), &wow) && wow;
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
