#include "tools/quillctl/store_file_commands.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "collector/store/file_codec.h"
#include "collector/store/schema.h"
#include "platform/code_page.h"
#include "platform/unique_file.h"
#include "tools/quillctl/file_checks.h"
#include "tools/quillctl/tool_error.h"

namespace quill::tools {
namespace {

constexpr char kSqliteHeader[] = "SQLite format 3";  // with its terminator: the first 16 bytes of a database

// The cipher works on independent 16-byte blocks, so the first block alone tells what the whole file decodes to.
bool DecodesToDatabase(const std::string& encryptedPath) {
  std::vector<std::uint8_t> head(sizeof kSqliteHeader);
  platform::UniqueFile file = platform::OpenFile(encryptedPath, "rb");
  if (!file || std::fread(head.data(), 1, head.size(), file.get()) != head.size()) return false;
  std::string ignored;
  return store::TransformBytes(head, store::CodecDirection::Decode, &ignored) &&
         std::memcmp(head.data(), kSqliteHeader, sizeof kSqliteHeader) == 0;
}

void Transform(const std::string& in, const std::string& out, store::CodecDirection direction, bool force) {
  RequireInputFile(in);
  RequireOutputFile(out, in, force);
  if (direction == store::CodecDirection::Decode && !DecodesToDatabase(in)) {
    throw ToolError(in + ": does not decrypt to an SQLite database (wrong key or damaged file); nothing written");
  }
  std::string error;
  if (!store::TransformFile(in, out, direction, &error)) throw ToolError(error);
}

}  // namespace

void CreateStore(const std::string& path) {
  // SQLite would take an empty name for a private temporary database and report success.
  if (path.empty()) throw ToolError("create-store: an empty file name was given");
  if (FileExists(path)) throw ToolError(path + ": already exists, not overwritten");
  // SQLite takes UTF-8 file names; our arguments are in the ANSI code page.
  std::string utf8 = platform::AnsiToUtf8(path);
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(utf8.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  bool ok = rc == SQLITE_OK && store::CreateSchema(raw);
  std::string reason = raw ? sqlite3_errmsg(raw) : "out of memory";
  sqlite3_close(raw);
  if (!ok) {
    std::remove(path.c_str());  // no half-made store left behind
    throw ToolError(path + ": cannot create the store: " + reason);
  }
}

void EncodeStore(const std::string& plainPath, const std::string& outPath, bool force) {
  Transform(plainPath, outPath, store::CodecDirection::Encode, force);
  long long size = FileSize(outPath);
  if (size >= 0 && !store::IsReversibleSize(static_cast<std::size_t>(size))) {
    std::fprintf(stderr, "quillctl: warning: %lld bytes (16n + 15) do not decode back exactly; a store is whole pages\n",
                 size);
  }
}

void DecodeStore(const std::string& encryptedPath, const std::string& outPath, bool force) {
  Transform(encryptedPath, outPath, store::CodecDirection::Decode, force);
}

}  // namespace quill::tools
