#include "tools/quillctl/catalog_store.h"

#include "collector/store/schema.h"
#include "collector/store/work_db.h"
#include "collector/store/work_db_startup.h"
#include "platform/clock.h"
#include "platform/temp_files.h"
#include "tools/quillctl/file_checks.h"
#include "tools/quillctl/tool_error.h"

namespace quill::tools {

void OpenCatalogStore(const std::string& catalogPath, platform::Notifier& notifier) {
  RequireInputFile(catalogPath);
  const store::WorkDbStart start =
      store::StartWorkDb(catalogPath, platform::SystemClock(), platform::SystemTempFiles(), notifier);
  if (!start.copyLeftBehind.empty()) {
    throw ToolError("the decrypted copy of " + catalogPath + " could not be removed: delete " + start.copyLeftBehind);
  }
  if (!start.loaded) throw ToolError(catalogPath + ": not an encrypted catalog (decrypts to no sound database)");
}

void OpenEmptyStore() {
  if (store::OpenWorkDb() != 0) throw ToolError("cannot open an in-memory database");
  if (!store::CreateSchema(store::WorkDb())) throw ToolError("cannot create the store's tables in memory");
  store::IndexWorkingTables();
}

}  // namespace quill::tools
