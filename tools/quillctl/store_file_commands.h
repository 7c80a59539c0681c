#pragma once
// Commands on store files: create an empty store, encrypt it into the delivered format, decrypt it.
// Paths are in the ANSI code page (what the program's arguments arrive in on Windows).
#include <string>

namespace quill::tools {

void CreateStore(const std::string& path);
// An existing output is replaced only when `force` is set, and never when it is not a regular file or is the
// input itself.
void EncodeStore(const std::string& plainPath, const std::string& outPath, bool force);
// Refuses, writing nothing, an input that does not decrypt to an SQLite database (wrong key or damaged file).
void DecodeStore(const std::string& encryptedPath, const std::string& outPath, bool force);

}  // namespace quill::tools
