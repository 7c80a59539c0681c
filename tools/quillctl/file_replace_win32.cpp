#include <windows.h>

#include "tools/quillctl/file_replace.h"

namespace quill::tools {

// rename() of the C runtime refuses an existing target; MoveFileEx replaces it, and write-through returns only
// once the move is on disk.
platform::FileResult MoveOver(const std::string& from, const std::string& to) {
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
  return {GetLastError()};
}

}  // namespace quill::tools
