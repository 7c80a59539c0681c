#pragma once
// Owner of a C library FILE*, closed with fclose.
#include <cstdio>
#include <memory>
#include <string>

namespace quill::platform {

struct FileCloser {
  void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

// Empty owner when the file cannot be opened (an empty path never opens).
inline UniqueFile OpenFile(const std::string& path, const char* mode) {
  if (path.empty()) return UniqueFile();
  return UniqueFile(std::fopen(path.c_str(), mode));
}

// Closes now and reports whether buffered data reached the file.
inline bool CloseFile(UniqueFile& file) { return file && std::fclose(file.release()) == 0; }

}  // namespace quill::platform
