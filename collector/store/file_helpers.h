#pragma once
// Small file helpers of the store: the program folder, unique temporary files, removal of the decrypted copy.
#include <string>

#include "platform/notifier.h"
#include "platform/system_info.h"
#include "platform/temp_files.h"

namespace quill::store {

// Folder of the running executable with its trailing separator, "" when unknown.
std::string GetModuleDirectory(platform::SystemInfo& system);

// A new, empty file with a system-chosen unique name in the temporary folder ("Aa_" for the decrypted
// database copy, "Log_" for the activity log); "" when none could be created.
std::string MakeTempName(platform::TempFiles& tempFiles, const std::string& prefix);

// Truncates and deletes the file. On failure tells the user "操作权限不够！" (caption "系统提示") and returns
// false.
bool RemoveTempFile(platform::TempFiles& tempFiles, platform::Notifier& notifier, const std::string& path);

}  // namespace quill::store
