#pragma once
// Case-sensitive substring search over ANSI code-page text that only accepts a hit starting on a character
// boundary: in GBK the trail byte of one character and the lead byte of the next can spell an unrelated
// character or ASCII letter, which must not count as an occurrence.
#include <string_view>

#include "platform/lead_bytes.h"

namespace quill::analysis {

// True when `word` occurs in `text` starting on a character boundary. An empty word occurs in every text.
bool WordOccurs(std::string_view text, std::string_view word, const platform::LeadByteTable& leadBytes);

}  // namespace quill::analysis
