#pragma once
// Removal of the decrypted database copy from the temporary folder.
#include <string>

#include "platform/notifier.h"
#include "platform/temp_files.h"

namespace quill::store {

// Truncates and deletes the file. On failure tells the user "操作权限不够！" (caption "系统提示") and returns
// false.
bool RemoveTempFile(platform::TempFiles& tempFiles, platform::Notifier& notifier, const std::string& path);

}  // namespace quill::store
