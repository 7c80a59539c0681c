#pragma once
// The matcher used in operation. Built once from the rule list, it finds every rule word in a subject with one
// automaton pass and then evaluates only the rules one of whose words was found, instead of searching every
// word of every rule. Answers are those of ReferenceMatch: the Code of the last rule in list order that
// accepts the subject.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "collector/analysis/keyword_rule.h"
#include "collector/analysis/word_automaton.h"
#include "platform/lead_bytes.h"

namespace quill::analysis {

class IndexedMatcher {
 public:
  IndexedMatcher() = default;
  IndexedMatcher(const std::vector<CatalogKeywordEntry>& entries, const platform::LeadByteTable& leadBytes);

  std::size_t EntryCount() const { return codes_.size(); }

  // "" when the name is empty, when there are no entries or when no entry accepts name + "$" + version.
  // Not const: keeps scratch space between calls, so one matcher serves one thread at a time.
  std::string Match(std::string_view name, std::string_view version);

 private:
  // A run of word ids in wordPool_.
  struct WordRange {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
  };
  // An entry to evaluate when its trigger word is found: the group the trigger belongs to must be complete and
  // none of the entry's excluded words present.
  struct Candidate {
    std::uint32_t entry;
    WordRange group;
    WordRange excluded;
  };

  bool AllHit(WordRange range) const;
  bool AnyHit(WordRange range) const;

  platform::LeadByteTable leadBytes_;
  std::vector<std::string> codes_;
  WordAutomaton automaton_;
  std::vector<std::uint32_t> wordPool_;
  // Candidates keyed by trigger word: those of word w are candidates_[candidateBegin_[w] .. [w + 1]].
  std::vector<std::uint32_t> candidateBegin_;
  std::vector<Candidate> candidates_;
  // Entries with a group of empty words only, which is satisfied by every subject; ascending entry order.
  std::vector<Candidate> unconditional_;

  // Scratch of Match: hitMark_[w] == generation_ when word w was found in the current subject.
  std::vector<std::uint32_t> hitMark_;
  std::uint32_t generation_ = 0;
  std::vector<std::uint32_t> hits_;
  std::vector<char> isStart_;
  std::string subject_;
};

}  // namespace quill::analysis
