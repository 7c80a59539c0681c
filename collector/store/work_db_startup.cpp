#include "collector/store/work_db_startup.h"

#include "collector/store/file_codec.h"
#include "collector/store/load_or_save.h"
#include "collector/store/temp_db_copy.h"
#include "collector/store/work_db.h"

namespace quill::store {
namespace {

// The analysis looks a catalog row up by PK_Software for every match, directly and joined with the analysis
// rows. The delivered catalog has no index, so SQLite would scan it, or build a temporary index over it, for
// each of those statements: seconds per cycle with a catalog of 20,000 rows. The index lives only in the
// working database (nothing is written back to the file) and changes no result. A store without the catalog
// table gets none; its status is left alone either way.
void IndexCatalogKeys() {
  (void)ExecUnrecorded("CREATE INDEX IF NOT EXISTS QuillCatalogKey ON ST_Software(PK_Software)");
}

}  // namespace

WorkDbStart StartWorkDb(const std::string& encryptedDbPath, platform::Clock& clock, platform::TempFiles& tempFiles,
                        platform::Notifier& notifier) {
  TempDbCopy copy(tempFiles, notifier);
  // A failed decode leaves no copy, which the load below refuses.
  (void)DecodeToTemp(copy, encryptedDbPath);
  clock.Sleep(50);
  WorkDbStart start;
  // A connection that failed to open cannot hold the database either.
  start.loaded = OpenWorkDb() == SQLITE_OK && LoadOrSave(WorkDb(), copy.path(), kLoadFromFile) == 1;
  if (start.loaded) {
    IndexCatalogKeys();
  } else {
    notifier.Notify(L"创建软件运行环境失败！", L"正版软件检查系统");
  }
  if (!copy.Remove()) start.copyLeftBehind = copy.LeftBehind();
  return start;
}

}  // namespace quill::store
