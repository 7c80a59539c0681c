// Temporary files natively: mkstemps in $TMPDIR (or /tmp), removal by unlinking an exclusively truncated file.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/temp_files.h"

namespace quill::platform {
namespace {

std::string TempDirectory() {
  const char* dir = std::getenv("TMPDIR");
  std::string path = (dir && *dir) ? dir : "/tmp";
  if (path.back() != '/') path.push_back('/');
  return path;
}

FileResult LastError() { return FileResult{static_cast<std::uint32_t>(errno)}; }

class NativeTempFiles final : public TempFiles {
 public:
  std::string Create(const std::string& prefix) override {
    // Like the Windows call: a system-chosen unique name ending in ".tmp", created empty.
    std::string pattern = TempDirectory() + prefix + "XXXXXX.tmp";
    const int fd = mkstemps(pattern.data(), 4);
    if (fd < 0) return "";
    close(fd);
    return pattern;
  }

  FileResult TruncateAndDelete(const std::string& path) override {
    if (path.empty()) return FileResult{ENOENT};
    // As Windows' create-always with delete-on-close: a missing file is made and removed at once.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return LastError();
    const FileResult removed = unlink(path.c_str()) == 0 ? FileResult{} : LastError();
    close(fd);
    return removed;
  }
};

}  // namespace

TempFiles& SystemTempFiles() {
  static NativeTempFiles files;
  return files;
}

}  // namespace quill::platform
