#include "tools/quillctl/file_checks.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "tools/quillctl/tool_error.h"

namespace quill::tools {
namespace {

enum class Presence { Absent, Present, Unknown };

Presence Examine(const std::string& path, struct stat& info, std::string& reason) {
  if (::stat(path.c_str(), &info) == 0) return Presence::Present;
  if (errno == ENOENT || errno == ENOTDIR) return Presence::Absent;
  reason = std::strerror(errno);  // for instance too large for the C runtime's 32-bit size
  return Presence::Unknown;
}

// Spelling of a path for comparison where the C runtime gives no file identity (Windows: st_ino is 0).
std::string Spelling(std::string path) {
  for (char& c : path) {
    c = c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (path.rfind(".\\", 0) == 0) path.erase(0, 2);
  return path;
}

bool SameFile(const std::string& a, const struct stat& infoA, const std::string& b) {
  struct stat infoB {};
  if (::stat(b.c_str(), &infoB) != 0) return false;
  if (infoA.st_ino != 0 || infoB.st_ino != 0) return infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
  return Spelling(a) == Spelling(b);
}

}  // namespace

void RequireInputFile(const std::string& path) {
  if (path.empty()) throw ToolError("an empty file name was given");
  struct stat info {};
  std::string reason;
  switch (Examine(path, info, reason)) {
    case Presence::Absent: throw ToolError(path + ": no such file");
    case Presence::Unknown: throw ToolError(path + ": cannot be examined: " + reason);
    case Presence::Present: break;
  }
  if (!S_ISREG(info.st_mode)) throw ToolError(path + ": not a regular file");
  if (static_cast<std::int64_t>(info.st_size) > kMaxInputBytes) {
    throw ToolError(path + ": " + std::to_string(static_cast<long long>(info.st_size)) +
                    " bytes, more than the 512 MiB an input may hold");
  }
}

void RequireOutputFile(const std::string& path, const std::string& inputPath, bool force) {
  if (path.empty()) throw ToolError("an empty output file name was given");
  struct stat info {};
  std::string reason;
  switch (Examine(path, info, reason)) {
    case Presence::Absent: return;
    case Presence::Unknown: throw ToolError(path + ": cannot be examined: " + reason);
    case Presence::Present: break;
  }
  if (!S_ISREG(info.st_mode)) throw ToolError(path + ": not a regular file, not replaced");
  if (SameFile(path, info, inputPath)) throw ToolError(path + ": is the input file, not replaced");
  if (!force) throw ToolError(path + ": already exists, not overwritten (--force replaces it)");
}

}  // namespace quill::tools
