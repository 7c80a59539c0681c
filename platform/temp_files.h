#pragma once
// The temporary-files concern: new files with system-chosen names in the temporary folder, and their removal.
#include <cstdint>
#include <string>

namespace quill::platform {

// The outcome of a file operation with the system's error code (GetLastError on Windows, errno elsewhere).
struct [[nodiscard]] FileResult {
  std::uint32_t error = 0;  // 0 on success
  bool ok() const { return error == 0; }
  explicit operator bool() const { return ok(); }
};

class TempFiles {
 public:
  virtual ~TempFiles() = default;
  // Creates a new empty file in the temporary folder whose name starts with (up to three characters of) the
  // prefix; returns its full path, "" on failure.
  virtual std::string Create(const std::string& prefix) = 0;
  // Opens the file exclusively, truncating it, and lets the system delete it when the handle closes. Fails
  // (with the system's code) when the file cannot be opened that way, an empty path included.
  virtual FileResult TruncateAndDelete(const std::string& path) = 0;
};

// The real temporary folder of this build.
TempFiles& SystemTempFiles();

}  // namespace quill::platform
