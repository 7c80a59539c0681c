#pragma once
// What the run cycle needs of the working database: its sticky status, recorded statements, one query, and
// closing at the end of the run. The working database implements it; tests record what the cycle asks.
#include <string>
#include <vector>

namespace quill::shell {

using TextRows = std::vector<std::vector<std::string>>;

class CycleStore {
 public:
  virtual ~CycleStore() = default;
  // Zero while the store is healthy; otherwise the result code of the failure it recorded.
  virtual int Status() = 0;
  // Runs a statement, stores its result code as the status and returns that code.
  virtual int ExecuteRecorded(const char* sql) = 0;
  // Runs a query without touching the status; its rows (NULL cells as "") replace `rows`. Returns the query's
  // result code; on a failure `rows` is empty.
  virtual int Query(const char* sql, TextRows& rows) = 0;
  virtual void Close() = 0;
};

// The process's working database (collector/store).
class WorkDbCycleStore final : public CycleStore {
 public:
  int Status() override;
  int ExecuteRecorded(const char* sql) override;
  int Query(const char* sql, TextRows& rows) override;
  void Close() override;
};

}  // namespace quill::shell
