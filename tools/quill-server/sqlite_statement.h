#pragma once
// Prepared statements for the server's own tables and the catalog. Values are bound, never spliced into SQL
// text, since everything the server stores comes from the network.
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quill::server {

struct SqliteStatementFinalize {
  void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalize>;

// Null when the statement does not compile (the connection's error message says why).
SqliteStatement Prepare(sqlite3* connection, const char* sql);

// Binds a text at a 1-based index; SQLite copies the bytes.
[[nodiscard]] bool BindText(sqlite3_stmt* statement, int index, std::string_view text);

// Column text of the current row; "" for NULL.
std::string ColumnText(sqlite3_stmt* statement, int column);
// Column text of the current row, nothing for NULL.
std::optional<std::string> ColumnOptionalText(sqlite3_stmt* statement, int column);

}  // namespace quill::server
