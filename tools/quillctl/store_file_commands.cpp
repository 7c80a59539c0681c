#include "tools/quillctl/store_file_commands.h"

#include <sqlite3.h>

#include <cstdio>

#include "collector/store/file_codec.h"
#include "collector/store/schema.h"
#include "platform/code_page.h"
#include "tools/quillctl/tool_error.h"

namespace quill::tools {
namespace {

void Transform(const std::string& in, const std::string& out, store::CodecDirection direction) {
  std::string error;
  if (!store::TransformFile(in, out, direction, &error)) throw ToolError(error);
}

}  // namespace

void CreateStore(const std::string& path) {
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

void EncodeStore(const std::string& plainPath, const std::string& outPath) {
  Transform(plainPath, outPath, store::CodecDirection::Encode);
  long long size = FileSize(outPath);
  if (size >= 0 && !store::IsReversibleSize(static_cast<std::size_t>(size))) {
    std::fprintf(stderr, "quillctl: warning: %lld bytes (16n + 15) do not decode back exactly; a store is whole pages\n",
                 size);
  }
}

void DecodeStore(const std::string& encryptedPath, const std::string& outPath) {
  Transform(encryptedPath, outPath, store::CodecDirection::Decode);
}

}  // namespace quill::tools
