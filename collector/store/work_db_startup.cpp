#include "collector/store/work_db_startup.h"

#include "collector/store/file_codec.h"
#include "collector/store/load_or_save.h"
#include "collector/store/temp_db_copy.h"
#include "collector/store/work_db.h"

namespace quill::store {

WorkDbStart StartWorkDb(const std::string& encryptedDbPath, platform::Clock& clock, platform::TempFiles& tempFiles,
                        platform::Notifier& notifier) {
  TempDbCopy copy(tempFiles, notifier);
  // A failed decode leaves no copy, which the load below refuses.
  (void)DecodeToTemp(copy, encryptedDbPath);
  clock.Sleep(50);
  WorkDbStart start;
  // A connection that failed to open cannot hold the database either.
  start.loaded = OpenWorkDb() == SQLITE_OK && LoadOrSave(WorkDb(), copy.path(), kLoadFromFile) == 1;
  if (!start.loaded) notifier.Notify(L"创建软件运行环境失败！", L"正版软件检查系统");
  if (!copy.Remove()) start.copyLeftBehind = copy.LeftBehind();
  return start;
}

}  // namespace quill::store
