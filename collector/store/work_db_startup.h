#pragma once
// Start-up of the working database from the encrypted database file.
#include <string>

#include "platform/clock.h"
#include "platform/notifier.h"
#include "platform/temp_files.h"

namespace quill::store {

// What the start-up achieved.
struct [[nodiscard]] WorkDbStart {
  // The working connection holds the file's database; false means the program should quit.
  bool loaded = false;
  // A decrypted copy that could not be removed (the user was told "操作权限不够！"); "" when none is left.
  std::string copyLeftBehind;
};

// Decrypts the encrypted database file into a temporary "Aa_" copy, pauses 50 ms, opens a fresh working
// connection (status set from the open) and loads the copy into it, indexes it (IndexWorkingTables), then
// removes the copy. When nothing could be loaded it tells the
// user "创建软件运行环境失败！" (caption "正版软件检查系统").
WorkDbStart StartWorkDb(const std::string& encryptedDbPath, platform::Clock& clock, platform::TempFiles& tempFiles,
                        platform::Notifier& notifier);

// Indexes the working database in memory for the lookups a run makes per item: catalog rows by key, the
// computer's analysis rows by catalog key, stored items by name. Tables that are missing get none.
void IndexWorkingTables();

}  // namespace quill::store
