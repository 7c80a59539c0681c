#include "tools/quill-server/catalog_names.h"

#include "collector/store/sqlite_owners.h"
#include "tools/quill-server/sqlite_statement.h"
#include "tools/quill-server/text_encoding.h"

namespace quill::server {

std::optional<CatalogNames> CatalogNames::Load(const std::string& path, std::string& error) {
  sqlite3* raw = nullptr;
  int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  store::SqliteConnection connection(raw);
  if (code != SQLITE_OK) {
    error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
    return std::nullopt;
  }
  SqliteStatement query = Prepare(connection.get(), "SELECT PK_Software, Name, VersionName FROM ST_Software");
  if (!query) {
    error = std::string(sqlite3_errmsg(connection.get())) +
            " (a plain catalog file is needed; quillctl decode decrypts a delivered one)";
    return std::nullopt;
  }
  CatalogNames catalog;
  catalog.loaded_ = true;
  while ((code = sqlite3_step(query.get())) == SQLITE_ROW) {
    // A code listed twice keeps its first row, as a lookup by code in the catalog would find it.
    catalog.names_.try_emplace(GbkToUtf8(ColumnText(query.get(), 0)),
                               CatalogName{GbkToUtf8(ColumnText(query.get(), 1)),
                                           GbkToUtf8(ColumnText(query.get(), 2))});
  }
  if (code != SQLITE_DONE) {
    error = sqlite3_errmsg(connection.get());
    return std::nullopt;
  }
  return catalog;
}

const CatalogName* CatalogNames::Find(const std::string& pkSoftware) const {
  auto found = names_.find(pkSoftware);
  return found == names_.end() ? nullptr : &found->second;
}

}  // namespace quill::server
