#pragma once
// SQLite file names as URIs, for the opens that need a query parameter.
#include <string>
#include <string_view>

namespace quill::store {

// "file:" URI of a UTF-8 file path, as SQLite parses it back to that path: '%', '?' and '#' are
// percent-encoded, and a path starting with '/' gets the empty authority ("file:///..."), so that it is not
// taken for a host name. Other characters, backslashes and drive letters among them, pass unchanged.
std::string SqliteFileUri(std::string_view utf8Path);

// The URI that opens the file as immutable: SQLite then reads it without locking and without creating a
// "-wal" or "-shm" file beside it, which it otherwise does for a database in WAL mode even when opened
// read-only, and leaves behind.
std::string ImmutableSqliteFileUri(std::string_view utf8Path);

}  // namespace quill::store
