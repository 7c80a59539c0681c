#pragma once
// What the server has heard from each computer: its last heartbeat and upload times, and the adapters and
// analysis rows of its last upload. Kept in SQLite, in a file or in memory.
#include <sqlite3.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "collector/store/sqlite_owners.h"
#include "tools/quill-server/upload_text.h"

namespace quill::server {

struct ComputerRecord {
  std::string terminalKey;
  std::optional<std::string> lastHeartbeat;  // time texts as the caller gave them
  std::optional<std::string> lastUpload;
  std::vector<Adapter> adapters;  // in upload order
  std::vector<SoftwareRow> rows;  // in upload order
};

// The later of the two times, or nothing for a computer never heard from.
std::optional<std::string> LastHeard(const ComputerRecord& computer);

struct [[nodiscard]] StoreResult {
  bool ok = true;
  std::string error;  // SQLite's message when !ok
};

class InventoryStore {
 public:
  // Opens or creates the file and its tables; an empty path gives an in-memory database. Null on failure,
  // with the reason in `error`.
  static std::unique_ptr<InventoryStore> Open(const std::string& path, std::string& error);

  explicit InventoryStore(store::SqliteConnection connection) : connection_(std::move(connection)) {}

  StoreResult RecordHeartbeat(const std::string& terminalKey, const std::string& when);
  // Replaces the computer's adapters and rows with the upload's, all or nothing.
  StoreResult SaveUpload(const Upload& upload, const std::string& when);
  // Every computer in key order; nothing when the database cannot be read.
  std::optional<std::vector<ComputerRecord>> Computers();

 private:
  StoreResult SaveUploadLocked(const Upload& upload, const std::string& when);
  StoreResult Failure();

  // The server answers on several threads; one connection serves them in turn (an in-memory database lives
  // in its connection, so there cannot be one per thread).
  std::mutex mutex_;
  store::SqliteConnection connection_;
};

}  // namespace quill::server
