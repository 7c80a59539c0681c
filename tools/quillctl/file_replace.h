#pragma once
// Moves a file over another in one step, so that readers of the target see either the old or the new bytes.
#include <string>

#include "platform/temp_files.h"

namespace quill::tools {

// Renames `from` to `to`, replacing `to` when it exists. Both lie in the same folder.
[[nodiscard]] platform::FileResult MoveOver(const std::string& from, const std::string& to);

}  // namespace quill::tools
