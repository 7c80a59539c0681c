#include "tools/quill-server/inventory_store.h"

#include <algorithm>
#include <map>

#include "tools/quill-server/sqlite_statement.h"

namespace quill::server {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS Computer ("
    "  TerminalKey TEXT PRIMARY KEY NOT NULL, LastHeartbeat TEXT, LastUpload TEXT);"
    "CREATE TABLE IF NOT EXISTS Adapter ("
    "  TerminalKey TEXT NOT NULL, Position INTEGER NOT NULL, Ip TEXT NOT NULL, Mac TEXT NOT NULL,"
    "  PRIMARY KEY (TerminalKey, Position));"
    "CREATE TABLE IF NOT EXISTS Software ("
    "  TerminalKey TEXT NOT NULL, Position INTEGER NOT NULL, PK_Software TEXT NOT NULL,"
    "  ModifiedTime TEXT NOT NULL, ActuralSoftware TEXT NOT NULL, Creator TEXT NOT NULL, Remark TEXT NOT NULL,"
    "  PRIMARY KEY (TerminalKey, Position));";

// Rolls back unless committed, so an upload that fails half-way leaves the earlier rows in place.
class Transaction {
 public:
  explicit Transaction(sqlite3* connection) : connection_(connection) {
    begun_ = sqlite3_exec(connection_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~Transaction() {
    if (begun_) sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  bool Begun() const { return begun_; }
  [[nodiscard]] bool Commit() {
    if (sqlite3_exec(connection_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    begun_ = false;
    return true;
  }

 private:
  sqlite3* connection_;
  bool begun_ = false;
};

// Binds the texts in order from index 1 and runs the statement once.
bool Run(sqlite3* connection, const char* sql, std::initializer_list<std::string_view> values) {
  SqliteStatement statement = Prepare(connection, sql);
  if (!statement) return false;
  int index = 1;
  for (std::string_view value : values) {
    if (!BindText(statement.get(), index++, value)) return false;
  }
  return sqlite3_step(statement.get()) == SQLITE_DONE;
}

}  // namespace

std::optional<std::string> LastHeard(const ComputerRecord& computer) {
  // The time texts are UTC in one fixed layout, so the text order is the time order.
  if (!computer.lastHeartbeat) return computer.lastUpload;
  if (!computer.lastUpload) return computer.lastHeartbeat;
  return std::max(*computer.lastHeartbeat, *computer.lastUpload);
}

std::unique_ptr<InventoryStore> InventoryStore::Open(const std::string& path, std::string& error) {
  sqlite3* raw = nullptr;
  int code = sqlite3_open_v2(path.empty() ? ":memory:" : path.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  store::SqliteConnection connection(raw);
  if (code != SQLITE_OK) {
    error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
    return nullptr;
  }
  // Waits a little for another writer of the same file instead of failing at once.
  sqlite3_busy_timeout(connection.get(), 2000);
  if (sqlite3_exec(connection.get(), kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(connection.get());
    return nullptr;
  }
  return std::make_unique<InventoryStore>(std::move(connection));
}

StoreResult InventoryStore::Failure() { return {false, sqlite3_errmsg(connection_.get())}; }

StoreResult InventoryStore::RecordHeartbeat(const std::string& terminalKey, const std::string& when) {
  std::lock_guard lock(mutex_);
  if (!Run(connection_.get(),
           "INSERT INTO Computer (TerminalKey, LastHeartbeat) VALUES (?1, ?2) "
           "ON CONFLICT (TerminalKey) DO UPDATE SET LastHeartbeat = excluded.LastHeartbeat",
           {terminalKey, when})) {
    return Failure();
  }
  return {};
}

StoreResult InventoryStore::SaveUpload(const Upload& upload, const std::string& when) {
  std::lock_guard lock(mutex_);
  return SaveUploadLocked(upload, when);
}

StoreResult InventoryStore::SaveUploadLocked(const Upload& upload, const std::string& when) {
  sqlite3* db = connection_.get();
  Transaction transaction(db);
  if (!transaction.Begun()) return Failure();
  const std::string& key = upload.terminalKey;
  if (!Run(db,
           "INSERT INTO Computer (TerminalKey, LastUpload) VALUES (?1, ?2) "
           "ON CONFLICT (TerminalKey) DO UPDATE SET LastUpload = excluded.LastUpload",
           {key, when}) ||
      !Run(db, "DELETE FROM Adapter WHERE TerminalKey = ?1", {key}) ||
      !Run(db, "DELETE FROM Software WHERE TerminalKey = ?1", {key})) {
    return Failure();
  }

  SqliteStatement adapter = Prepare(db, "INSERT INTO Adapter VALUES (?1, ?2, ?3, ?4)");
  if (!adapter) return Failure();
  for (size_t i = 0; i < upload.adapters.size(); ++i) {
    sqlite3_reset(adapter.get());
    if (!BindText(adapter.get(), 1, key) || sqlite3_bind_int64(adapter.get(), 2, i) != SQLITE_OK ||
        !BindText(adapter.get(), 3, upload.adapters[i].ip) || !BindText(adapter.get(), 4, upload.adapters[i].mac) ||
        sqlite3_step(adapter.get()) != SQLITE_DONE) {
      return Failure();
    }
  }

  SqliteStatement software = Prepare(db, "INSERT INTO Software VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  if (!software) return Failure();
  for (size_t i = 0; i < upload.rows.size(); ++i) {
    const SoftwareRow& row = upload.rows[i];
    sqlite3_stmt* s = software.get();
    sqlite3_reset(s);
    if (!BindText(s, 1, key) || sqlite3_bind_int64(s, 2, i) != SQLITE_OK || !BindText(s, 3, row.pkSoftware) ||
        !BindText(s, 4, row.modifiedTime) || !BindText(s, 5, row.acturalSoftware) || !BindText(s, 6, row.creator) ||
        !BindText(s, 7, row.remark) || sqlite3_step(s) != SQLITE_DONE) {
      return Failure();
    }
  }
  if (!transaction.Commit()) return Failure();
  return {};
}

std::optional<std::vector<ComputerRecord>> InventoryStore::Computers() {
  std::lock_guard lock(mutex_);
  sqlite3* db = connection_.get();
  std::vector<ComputerRecord> computers;
  std::map<std::string, size_t> byKey;

  SqliteStatement computer =
      Prepare(db, "SELECT TerminalKey, LastHeartbeat, LastUpload FROM Computer ORDER BY TerminalKey");
  if (!computer) return std::nullopt;
  int code;
  while ((code = sqlite3_step(computer.get())) == SQLITE_ROW) {
    ComputerRecord record;
    record.terminalKey = ColumnText(computer.get(), 0);
    record.lastHeartbeat = ColumnOptionalText(computer.get(), 1);
    record.lastUpload = ColumnOptionalText(computer.get(), 2);
    byKey[record.terminalKey] = computers.size();
    computers.push_back(std::move(record));
  }
  if (code != SQLITE_DONE) return std::nullopt;

  SqliteStatement adapter = Prepare(db, "SELECT TerminalKey, Ip, Mac FROM Adapter ORDER BY TerminalKey, Position");
  if (!adapter) return std::nullopt;
  while ((code = sqlite3_step(adapter.get())) == SQLITE_ROW) {
    auto found = byKey.find(ColumnText(adapter.get(), 0));
    if (found == byKey.end()) continue;
    computers[found->second].adapters.push_back({ColumnText(adapter.get(), 1), ColumnText(adapter.get(), 2)});
  }
  if (code != SQLITE_DONE) return std::nullopt;

  SqliteStatement software = Prepare(db,
                                     "SELECT TerminalKey, PK_Software, ModifiedTime, ActuralSoftware, Creator, Remark "
                                     "FROM Software ORDER BY TerminalKey, Position");
  if (!software) return std::nullopt;
  while ((code = sqlite3_step(software.get())) == SQLITE_ROW) {
    sqlite3_stmt* s = software.get();
    auto found = byKey.find(ColumnText(s, 0));
    if (found == byKey.end()) continue;
    computers[found->second].rows.push_back(
        {ColumnText(s, 1), ColumnText(s, 2), ColumnText(s, 3), ColumnText(s, 4), ColumnText(s, 5)});
  }
  if (code != SQLITE_DONE) return std::nullopt;
  return computers;
}

}  // namespace quill::server
