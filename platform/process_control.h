#pragma once
// The process-control seam: start a program, end a running one by its executable name. platform/win32 uses
// CreateProcess and a Toolhelp snapshot; natively nothing can be started or ended, and tests script it.
#include <cstdint>
#include <string>

namespace quill::platform {

struct [[nodiscard]] ProcessResult {
  bool ok = false;
  std::uint32_t systemError = 0;  // GetLastError() of the failed step when !ok
};

// TerminateFirst's error when no process of that name runs (the system's ERROR_NOT_FOUND).
inline constexpr std::uint32_t kProcessNotFound = 1168;

class ProcessControl {
 public:
  virtual ~ProcessControl() = default;
  // Starts `executablePath` with `commandLine` (which names the program again as its first word), shown
  // normally, with the caller's environment and folder, inheriting nothing; keeps no handle to it.
  virtual ProcessResult Start(const std::string& executablePath, const std::string& commandLine) = 0;
  // Ends the first process in the system's list whose executable file name equals `fileName` exactly (letter
  // case included) with `exitCode`. kProcessNotFound when none runs.
  virtual ProcessResult TerminateFirst(const std::string& fileName, std::uint32_t exitCode) = 0;
};

// The real implementation of this build.
ProcessControl& SystemProcessControl();

}  // namespace quill::platform
