#pragma once
// The machine-facts seam: the Windows version and the installed memory, for the hardware record. (Whether
// Windows is 64-bit is SystemInfo's IsWow64Process: the programs are 32-bit.) platform/win32 asks the system;
// natively there is no Windows version to report.
#include <cstdint>
#include <string>

#include "platform/system_status.h"

namespace quill::platform {

struct WindowsVersion {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t build = 0;
  std::string servicePack;  // for example "Service Pack 1"; "" when none is installed (ANSI code page)
  bool server = false;      // a server edition rather than a workstation one
};

class MachineFacts {
 public:
  virtual ~MachineFacts() = default;
  // The version Windows really is (not the one it shows to programs without a compatibility manifest).
  // `version` is left untouched on failure.
  virtual SystemStatus ReadWindowsVersion(WindowsVersion& version) = 0;
  // Installed physical memory in bytes; left untouched on failure.
  virtual SystemStatus ReadPhysicalMemory(std::uint64_t& bytes) = 0;
};

// The facts of this build: the Win32 calls on Windows; natively no Windows version, and the memory Linux
// reports.
MachineFacts& SystemMachineFacts();

}  // namespace quill::platform
