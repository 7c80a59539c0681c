#include "platform/ansi_text.h"

#include "platform/host.h"

namespace quill::platform {
namespace {

// No double-byte code page uses a byte below 0x40 as a trail byte; a lead byte followed by one is a broken
// character and the next byte stands alone.
bool IsTrailByte(char c) { return static_cast<unsigned char>(c) >= 0x40; }

// Calls `visit(position)` for the first byte of every character; stops when it returns true.
template <typename Visit>
bool ForEachCharacter(const std::string& text, Visit visit) {
  Host& host = CurrentHost();
  for (size_t i = 0; i < text.size(); ++i) {
    if (visit(i)) return true;
    if (host.IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() && IsTrailByte(text[i + 1])) ++i;
  }
  return false;
}

}  // namespace

bool ContainsText(const std::string& text, const std::string& needle) {
  if (needle.empty()) return true;
  if (text.find(needle) == std::string::npos) return false;  // the common case, without walking characters
  return ForEachCharacter(text, [&](size_t i) { return text.compare(i, needle.size(), needle) == 0; });
}

size_t FindLastCharacter(const std::string& text, char c) {
  size_t found = std::string::npos;
  ForEachCharacter(text, [&](size_t i) {
    if (text[i] == c) found = i;
    return false;
  });
  return found;
}

bool EndsWithCharacter(const std::string& text, char c) {
  return !text.empty() && FindLastCharacter(text, c) == text.size() - 1;
}

std::string CutText(const std::string& text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  size_t end = 0;  // the last character start within the limit: everything before it is whole characters
  ForEachCharacter(text, [&](size_t i) {
    if (i > maxBytes) return true;
    end = i;
    return false;
  });
  return text.substr(0, end);
}

std::string_view TrimTrailingWhiteSpace(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::string_view TrimWhiteSpace(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  return TrimTrailingWhiteSpace(text);
}

}  // namespace quill::platform
