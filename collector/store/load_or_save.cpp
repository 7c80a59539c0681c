#include "collector/store/load_or_save.h"

#include <memory>

#include "collector/store/sqlite_file_uri.h"
#include "collector/store/sqlite_owners.h"
#include "platform/code_page.h"

namespace quill::store {
namespace {

struct BackupFinish {
  void operator()(sqlite3_backup* backup) const noexcept { sqlite3_backup_finish(backup); }
};
using BackupOwner = std::unique_ptr<sqlite3_backup, BackupFinish>;

bool CopyMainDatabase(sqlite3* source, sqlite3* destination) {
  BackupOwner backup(sqlite3_backup_init(destination, "main", source, "main"));
  if (!backup) return false;
  // One step with -1 copies every page; anything short of SQLITE_DONE left the copy incomplete, and
  // finishing rolls the destination back in that case.
  const int step = sqlite3_backup_step(backup.get(), -1);
  const int finish = sqlite3_backup_finish(backup.release());
  return step == SQLITE_DONE && finish == SQLITE_OK;
}

// A file decoded with the wrong key, cut short or damaged opens fine (SQLite reads lazily); reading it
// through before the copy keeps such a file from replacing the connection's content. An empty file is a
// valid but empty database: nothing to load either.
bool HoldsSoundDatabase(sqlite3* file) {
  TableResult pages = QueryTable(file, "PRAGMA page_count");
  if (pages.Code() != SQLITE_OK || pages.Rows() != 1 || pages.Cell(0, 0) == "0") return false;
  TableResult check = QueryTable(file, "PRAGMA quick_check");
  return check.Code() == SQLITE_OK && check.Rows() == 1 && check.Cell(0, 0) == "ok";
}

}  // namespace

int LoadOrSave(sqlite3* connection, const std::string& ansiPath, int flag) {
  if (!connection || ansiPath.empty() || (flag != kLoadFromFile && flag != kSaveToFile)) return 0;
  // SQLite takes file names in UTF-8.
  const std::string utf8Path = platform::AnsiToUtf8(ansiPath);
  if (utf8Path.empty()) return 0;

  const bool load = flag == kLoadFromFile;
  // Loading never creates the file: a missing one fails here instead of loading an empty database. The file
  // is read as immutable: a database in WAL mode would otherwise leave "-wal" and "-shm" files beside it,
  // next to the decrypted copy in the temporary folder, after the copy itself is gone.
  const std::string name = load ? ImmutableSqliteFileUri(utf8Path) : utf8Path;
  const int openFlags = load ? (SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  sqlite3* opened = nullptr;
  const int openCode = sqlite3_open_v2(name.c_str(), &opened, openFlags, nullptr);
  SqliteConnection file(opened);
  if (openCode != SQLITE_OK) return 0;

  if (load && !HoldsSoundDatabase(file.get())) return 0;
  const bool copied = load ? CopyMainDatabase(file.get(), connection) : CopyMainDatabase(connection, file.get());
  return copied ? 1 : 0;
}

}  // namespace quill::store
