#include "collector/store/work_db_startup.h"

#include "collector/store/file_codec.h"
#include "collector/store/load_or_save.h"
#include "collector/store/temp_db_copy.h"
#include "collector/store/work_db.h"

namespace quill::store {

// Statements that run once per item would otherwise scan a whole table each time, which makes a run quadratic
// in its size: the analysis looks a catalog row up by PK_Software for every match (seconds per cycle with a
// catalog of 20,000 rows, which the delivered file does not index), checks the computer's analysis rows for
// the catalog key, and the collection checks every item's name against the rows stored so far (minutes for
// an export of 50,000 products). The indexes live only in the working database, change no result and are
// never written back. A store without one of the tables gets no index on it; its status is left alone.
void IndexWorkingTables() {
  (void)ExecUnrecorded("CREATE INDEX IF NOT EXISTS QuillCatalogKey ON ST_Software(PK_Software)");
  (void)ExecUnrecorded("CREATE INDEX IF NOT EXISTS QuillStoredName ON ST_Units_SoftwareCheck(GrabName)");
  (void)ExecUnrecorded(
      "CREATE INDEX IF NOT EXISTS QuillAnalysisKey ON ST_Units_SoftwareAnalysis(PK_Units_PC,PK_Software)");
}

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
    IndexWorkingTables();
  } else {
    notifier.Notify(L"创建软件运行环境失败！", L"正版软件检查系统");
  }
  if (!copy.Remove()) start.copyLeftBehind = copy.LeftBehind();
  return start;
}

}  // namespace quill::store
