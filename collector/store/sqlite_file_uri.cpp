#include "collector/store/sqlite_file_uri.h"

namespace quill::store {

std::string SqliteFileUri(std::string_view utf8Path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  if (!utf8Path.empty() && utf8Path.front() == '/') uri += "//";
  for (char c : utf8Path) {
    if (c == '%' || c == '?' || c == '#') {
      const auto byte = static_cast<unsigned char>(c);
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0x0F];
    } else {
      uri += c;
    }
  }
  return uri;
}

std::string ImmutableSqliteFileUri(std::string_view utf8Path) { return SqliteFileUri(utf8Path) + "?immutable=1"; }

}  // namespace quill::store
