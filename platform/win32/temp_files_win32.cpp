// Temporary files with GetTempPathA / GetTempFileNameA, removed through a delete-on-close handle.
#include <windows.h>

#include "platform/temp_files.h"
#include "platform/win32/unique_handle.h"

namespace quill::platform {
namespace {

class Win32TempFiles final : public TempFiles {
 public:
  std::string Create(const std::string& prefix) override {
    char dir[MAX_PATH + 1] = {};
    const DWORD n = GetTempPathA(sizeof dir, dir);
    if (n == 0 || n > MAX_PATH) return "";
    char name[MAX_PATH + 1] = {};
    // Unique number 0: the system picks the name and creates the file empty.
    if (GetTempFileNameA(dir, prefix.c_str(), 0, name) == 0) return "";
    return name;
  }

  FileResult TruncateAndDelete(const std::string& path) override {
    if (path.empty()) return FileResult{ERROR_PATH_NOT_FOUND};
    win32::UniqueFileHandle file(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!file) return FileResult{GetLastError()};
    return FileResult{};  // closing the handle deletes the file
  }
};

}  // namespace

TempFiles& SystemTempFiles() {
  static Win32TempFiles files;
  return files;
}

}  // namespace quill::platform
