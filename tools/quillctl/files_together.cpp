#include "tools/quillctl/files_together.h"

#include <sys/stat.h>

#include <cstdio>
#include <optional>
#include <utility>

#include "platform/unique_file.h"
#include "tools/quillctl/tool_error.h"

namespace quill::tools {
namespace {

// A file is written under this suffix beside its target before it is moved over it.
constexpr char kPendingSuffix[] = ".new";
// The files written here are a few lines; anything larger at a target is not what we are replacing.
constexpr long long kLongestFormerFile = 64 * 1024;

// A file written beside its target, removed again unless it was moved into place.
class PendingFile {
 public:
  explicit PendingFile(std::string path) : path_(std::move(path)) {}
  ~PendingFile() {
    if (!path_.empty()) std::remove(path_.c_str());
  }
  PendingFile(PendingFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  PendingFile& operator=(PendingFile&&) = delete;

  const std::string& path() const { return path_; }
  void Placed() { path_.clear(); }

 private:
  std::string path_;
};

// Writes the bytes to a new file at `path`; nothing when it could not be created or written in full (what was
// created is removed again, what could not be opened is left alone).
std::optional<PendingFile> WritePending(const std::string& path, const std::string& bytes) {
  platform::UniqueFile file = platform::OpenFile(path, "wb");
  if (!file) return std::nullopt;
  PendingFile pending(path);
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  const bool closed = platform::CloseFile(file);
  if (!written || !closed) return std::nullopt;
  return pending;
}

// The bytes a target holds now, to put back if a later file cannot be placed; nothing when it does not exist.
std::optional<std::string> FormerBytes(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  if (!S_ISREG(info.st_mode)) throw ToolError(path + ": not a regular file, not replaced");
  if (info.st_size > kLongestFormerFile) throw ToolError(path + ": larger than a settings file, not replaced");
  platform::UniqueFile file = platform::OpenFile(path, "rb");
  if (!file) throw ToolError(path + ": cannot be read, not replaced");
  std::string bytes;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, n);
  if (std::ferror(file.get())) throw ToolError(path + ": cannot be read, not replaced");
  return bytes;
}

// Puts a replaced target back as it was; false when that failed too.
bool Restore(const std::string& target, const std::optional<std::string>& former,
             const ReplaceFileFunction& replace) {
  if (!former) return std::remove(target.c_str()) == 0;
  std::optional<PendingFile> pending = WritePending(target + kPendingSuffix, *former);
  if (!pending || !replace(pending->path(), target).ok()) return false;
  pending->Placed();
  return true;
}

}  // namespace

std::string PathInFolder(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder + name;
  return folder + "/" + name;
}

void WriteFilesTogether(const std::string& folder, const std::vector<FileContent>& files,
                        const ReplaceFileFunction& replace) {
  std::vector<std::string> targets;
  std::vector<std::optional<std::string>> former;
  for (const FileContent& file : files) {
    targets.push_back(PathInFolder(folder, file.name));
    former.push_back(FormerBytes(targets.back()));
  }

  std::vector<PendingFile> pending;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string path = targets[i] + kPendingSuffix;
    std::optional<PendingFile> written = WritePending(path, files[i].bytes);
    if (!written) throw ToolError(path + ": cannot be written; nothing was changed");
    pending.push_back(std::move(*written));
  }

  for (std::size_t i = 0; i < files.size(); ++i) {
    const platform::FileResult moved = replace(pending[i].path(), targets[i]);
    if (moved.ok()) {
      pending[i].Placed();
      continue;
    }
    std::string outcome = "nothing was changed";
    for (std::size_t j = i; j-- > 0;) {
      if (!Restore(targets[j], former[j], replace)) outcome = targets[j] + " could not be put back as it was";
    }
    throw ToolError(targets[i] + ": cannot be replaced (system error " + std::to_string(moved.error) + "); " +
                    outcome);
  }
}

}  // namespace quill::tools
