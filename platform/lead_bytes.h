#pragma once
// Where the characters of an ANSI text start. The one rule, as the system's multibyte string functions walk a
// text: a lead byte and the byte after it are one character, whatever that byte is; only a lead byte at the
// very end of the text stands alone. Every character walk of the collector goes through this table.
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/code_page.h"

namespace quill::platform {

class LeadByteTable {
 public:
  // No lead bytes: every byte is a character of its own.
  LeadByteTable() = default;
  // The lead bytes of the code page, asked once and kept so that walks need not ask per byte.
  explicit LeadByteTable(const CodePage& codePage);

  bool IsLead(unsigned char byte) const { return lead_[byte]; }
  // Bytes taken by the character that starts at `pos` (< text.size()).
  std::size_t CharLength(std::string_view text, std::size_t pos) const {
    return (lead_[static_cast<unsigned char>(text[pos])] && pos + 1 < text.size()) ? 2 : 1;
  }

  // Calls visit(position, length) for every character in order; stops early when visit returns true and
  // returns whether it did.
  template <typename Visit>
  bool ForEachCharacter(std::string_view text, Visit visit) const {
    for (std::size_t pos = 0; pos < text.size();) {
      const std::size_t length = CharLength(text, pos);
      if (visit(pos, length)) return true;
      pos += length;
    }
    return false;
  }

 private:
  std::array<bool, 256> lead_{};
};

// The table of the system code page (SystemCodePage()), made on first use.
const LeadByteTable& SystemLeadBytes();

}  // namespace quill::platform
