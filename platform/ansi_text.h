#pragma once
// Byte-text helpers for the ANSI code page (GBK): they walk whole characters by the rule of
// platform/lead_bytes.h, so an ASCII needle is never found inside a double-byte character whose trail byte
// happens to look like ASCII. Each takes the code page's lead bytes; by default those of the system.

#include <string>
#include <string_view>

#include "platform/lead_bytes.h"

namespace quill::platform {

// True when `needle` occurs in `text` starting at a character boundary. An empty needle occurs everywhere.
bool ContainsText(std::string_view text, std::string_view needle, const LeadByteTable& leadBytes = SystemLeadBytes());

// Position of the last `c` that is a character of its own (not a trail byte), or npos.
size_t FindLastCharacter(std::string_view text, char c, const LeadByteTable& leadBytes = SystemLeadBytes());

// True when the last character of `text` is the single-byte character `c`.
bool EndsWithCharacter(std::string_view text, char c, const LeadByteTable& leadBytes = SystemLeadBytes());

// The longest beginning of `text` of at most `maxBytes` bytes that ends between two characters: a text cut
// to fit a field never keeps half of a double-byte character.
std::string CutText(std::string_view text, size_t maxBytes, const LeadByteTable& leadBytes = SystemLeadBytes());

// White space: blank, tab, CR, LF, VT, FF, each a character of its own (not the trail byte of a lead byte).
constexpr bool IsWhiteSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// The text without leading and trailing white space.
std::string_view TrimWhiteSpace(std::string_view text, const LeadByteTable& leadBytes = SystemLeadBytes());
// The text without trailing white space.
std::string_view TrimTrailingWhiteSpace(std::string_view text, const LeadByteTable& leadBytes = SystemLeadBytes());

}  // namespace quill::platform
