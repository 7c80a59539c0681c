#pragma once
// Checks on the paths a command is given, made before anything is read or written: inputs are regular files of
// a size the tool can hold in memory, outputs never replace a device, a folder or the input itself.
// Each check throws a ToolError naming the path.
#include <cstdint>
#include <string>

namespace quill::tools {

// Catalogs and registry exports run to some hundreds of MB at most; anything larger is refused unread.
inline constexpr std::int64_t kMaxInputBytes = std::int64_t{512} * 1024 * 1024;

// The path names an existing regular file of at most kMaxInputBytes.
void RequireInputFile(const std::string& path);

// The path may be written: it does not exist, or (only with `force`) it is a regular file other than `inputPath`.
void RequireOutputFile(const std::string& path, const std::string& inputPath, bool force);

}  // namespace quill::tools
