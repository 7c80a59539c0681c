#pragma once
// Encodings at the server's edges: request bodies are UTF-8, while the catalog file and the digest of the
// exit password are made from the collector's system code page (GBK).
#include <string>
#include <string_view>

namespace quill::server {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

// A byte the source encoding does not know becomes '?'.
std::string GbkToUtf8(const std::string& gbk);
std::string Utf8ToGbk(const std::string& utf8);

}  // namespace quill::server
