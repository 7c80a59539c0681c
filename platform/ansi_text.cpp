#include "platform/ansi_text.h"

namespace quill::platform {

bool ContainsText(std::string_view text, std::string_view needle, const LeadByteTable& leadBytes) {
  if (needle.empty()) return true;
  if (text.find(needle) == std::string_view::npos) return false;  // the common case, without walking characters
  return leadBytes.ForEachCharacter(text,
                                    [&](size_t pos, size_t) { return text.compare(pos, needle.size(), needle) == 0; });
}

size_t FindLastCharacter(std::string_view text, char c, const LeadByteTable& leadBytes) {
  size_t found = std::string_view::npos;
  leadBytes.ForEachCharacter(text, [&](size_t pos, size_t length) {
    if (length == 1 && text[pos] == c) found = pos;
    return false;
  });
  return found;
}

bool EndsWithCharacter(std::string_view text, char c, const LeadByteTable& leadBytes) {
  return !text.empty() && FindLastCharacter(text, c, leadBytes) == text.size() - 1;
}

std::string CutText(std::string_view text, size_t maxBytes, const LeadByteTable& leadBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  size_t end = 0;  // the end of the last whole character within the limit
  leadBytes.ForEachCharacter(text, [&](size_t pos, size_t length) {
    if (pos + length > maxBytes) return true;
    end = pos + length;
    return false;
  });
  return std::string(text.substr(0, end));
}

std::string_view TrimTrailingWhiteSpace(std::string_view text, const LeadByteTable& leadBytes) {
  // The end of the last character that is not white space; a blank after a lead byte belongs to that character.
  size_t end = 0;
  leadBytes.ForEachCharacter(text, [&](size_t pos, size_t length) {
    if (length != 1 || !IsWhiteSpace(static_cast<unsigned char>(text[pos]))) end = pos + length;
    return false;
  });
  return text.substr(0, end);
}

std::string_view TrimWhiteSpace(std::string_view text, const LeadByteTable& leadBytes) {
  // The first byte always starts a character, so the front needs no walk.
  while (!text.empty() && IsWhiteSpace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  return TrimTrailingWhiteSpace(text, leadBytes);
}

}  // namespace quill::platform
