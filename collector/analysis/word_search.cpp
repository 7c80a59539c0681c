#include "collector/analysis/word_search.h"

namespace quill::analysis {

bool WordOccurs(std::string_view text, std::string_view word, const platform::LeadByteTable& leadBytes) {
  if (word.empty()) return true;
  for (std::size_t pos = 0; pos + word.size() <= text.size(); pos += leadBytes.CharLength(text, pos)) {
    if (text.compare(pos, word.size(), word) == 0) return true;
  }
  return false;
}

}  // namespace quill::analysis
