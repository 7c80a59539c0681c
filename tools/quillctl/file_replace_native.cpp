#include <cerrno>
#include <cstdio>

#include "tools/quillctl/file_replace.h"

namespace quill::tools {

// POSIX rename replaces the target atomically.
platform::FileResult MoveOver(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return {};
  return {static_cast<std::uint32_t>(errno)};
}

}  // namespace quill::tools
