// The process-control seam with CreateProcess, a Toolhelp snapshot and TerminateProcess.
#include <windows.h>
#include <tlhelp32.h>

#include <cstring>
#include <vector>

#include "platform/process_control.h"
#include "platform/win32/unique_handle.h"

namespace quill::platform {
namespace {

static_assert(ERROR_NOT_FOUND == kProcessNotFound);

ProcessResult LastError() { return {false, GetLastError()}; }

class Win32ProcessControl final : public ProcessControl {
 public:
  ProcessResult Start(const std::string& executablePath, const std::string& commandLine) override {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started{};
    // CreateProcess may write into the command line, so it gets a copy of its own.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    // The program is named explicitly: an unquoted path with blanks would otherwise be searched word by word
    // ("C:\Program.exe" first).
    if (!CreateProcessA(executablePath.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
      return LastError();
    }
    win32::UniqueHandle process(started.hProcess);
    win32::UniqueHandle thread(started.hThread);
    return {true, 0};
  }

  ProcessResult TerminateFirst(const std::string& fileName, std::uint32_t exitCode) override {
    // CreateToolhelp32Snapshot reports failure with INVALID_HANDLE_VALUE, hence the file-handle owner.
    win32::UniqueFileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return LastError();
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    if (!Process32First(snapshot.get(), &entry)) return LastError();
    do {
      entry.szExeFile[sizeof entry.szExeFile - 1] = '\0';
      if (std::strcmp(entry.szExeFile, fileName.c_str()) != 0) continue;
      win32::UniqueHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, entry.th32ProcessID));
      if (!process) return LastError();
      if (!TerminateProcess(process.get(), exitCode)) return LastError();
      return {true, 0};
    } while (Process32Next(snapshot.get(), &entry));
    return {false, ERROR_NOT_FOUND};
  }
};

}  // namespace

ProcessControl& SystemProcessControl() {
  static Win32ProcessControl control;
  return control;
}

}  // namespace quill::platform
