#pragma once
// Byte-text helpers for the ANSI code page (GBK): searches match whole characters only, so an ASCII needle is
// never found inside a double-byte character whose trail byte happens to look like ASCII.

#include <string>
#include <string_view>

namespace quill::platform {

// True when `needle` occurs in `text` starting at a character boundary.
bool ContainsText(const std::string& text, const std::string& needle);

// Position of the last `c` that is a character of its own (not a trail byte), or npos.
size_t FindLastCharacter(const std::string& text, char c);

// True when the last character of `text` is the single-byte character `c`.
bool EndsWithCharacter(const std::string& text, char c);

// The longest beginning of `text` of at most `maxBytes` bytes that ends between two characters: a text cut
// to fit a field never keeps half of a double-byte character.
std::string CutText(const std::string& text, size_t maxBytes);

// White space: blank, tab, CR, LF, VT, FF. All lie below 0x40, so they are never the trail byte of a
// double-byte character and a plain byte scan trims exactly.
constexpr bool IsWhiteSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// The text without leading and trailing white space.
std::string_view TrimWhiteSpace(std::string_view text);
// The text without trailing white space.
std::string_view TrimTrailingWhiteSpace(std::string_view text);

}  // namespace quill::platform
