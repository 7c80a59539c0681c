#include "collector/shell/cycle_store.h"

#include "collector/store/work_db.h"

namespace quill::shell {

int WorkDbCycleStore::Status() { return store::WorkDbStatus(); }

int WorkDbCycleStore::ExecuteRecorded(const char* sql) {
  store::ExecAndRecord(sql);
  return store::WorkDbStatus();
}

int WorkDbCycleStore::Query(const char* sql, TextRows& rows) {
  rows.clear();
  const store::TableResult result = store::QueryWorkDb(sql);
  if (result.Code() != SQLITE_OK) return result.Code();
  rows.reserve(static_cast<std::size_t>(result.Rows()));
  for (int r = 0; r < result.Rows(); ++r) {
    std::vector<std::string>& row = rows.emplace_back();
    for (int c = 0; c < result.Columns(); ++c) row.push_back(result.Cell(r, c));
  }
  return SQLITE_OK;
}

void WorkDbCycleStore::Close() { store::CloseWorkDb(); }

}  // namespace quill::shell
