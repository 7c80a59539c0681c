#include "tools/quill-server/sqlite_statement.h"

namespace quill::server {

SqliteStatement Prepare(sqlite3* connection, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return nullptr;
  }
  return SqliteStatement(statement);
}

bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A non-null pointer even for an empty text, so an empty value is stored as '' and not as NULL.
  const char* data = text.empty() ? "" : text.data();
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  return ColumnOptionalText(statement, column).value_or(std::string());
}

std::optional<std::string> ColumnOptionalText(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  int size = sqlite3_column_bytes(statement, column);
  return std::string(text ? text : "", text ? static_cast<size_t>(size) : 0);
}

}  // namespace quill::server
