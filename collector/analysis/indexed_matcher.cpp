#include "collector/analysis/indexed_matcher.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace quill::analysis {
namespace {

enum class GroupState { Absent, Unconditional, NeedsWords };

struct CompiledEntry {
  bool neverMatches = false;
  GroupState required = GroupState::Absent;
  GroupState alternative = GroupState::Absent;
  std::uint32_t requiredBegin = 0, requiredEnd = 0;
  std::uint32_t alternativeBegin = 0, alternativeEnd = 0;
  std::uint32_t excludedBegin = 0, excludedEnd = 0;
};

// Gives every distinct non-empty word one id.
class WordIds {
 public:
  std::uint32_t Intern(const std::string& word) {
    auto [it, added] = ids_.try_emplace(word, static_cast<std::uint32_t>(words_.size()));
    if (added) words_.push_back(word);
    return it->second;
  }
  const std::vector<std::string>& Words() const { return words_; }

 private:
  std::unordered_map<std::string, std::uint32_t> ids_;
  std::vector<std::string> words_;
};

// Appends the distinct ids of the group's non-empty words to the pool; empty words occur everywhere and so add
// no condition.
GroupState AddGroup(const std::vector<std::string>& words, WordIds& ids, std::vector<std::uint32_t>& pool,
                    std::uint32_t& begin, std::uint32_t& end) {
  begin = static_cast<std::uint32_t>(pool.size());
  for (const std::string& word : words) {
    if (word.empty()) continue;
    const std::uint32_t id = ids.Intern(word);
    if (std::find(pool.begin() + begin, pool.end(), id) == pool.end()) pool.push_back(id);
  }
  end = static_cast<std::uint32_t>(pool.size());
  if (words.empty()) return GroupState::Absent;
  return begin == end ? GroupState::Unconditional : GroupState::NeedsWords;
}

}  // namespace

IndexedMatcher::IndexedMatcher(const std::vector<CatalogKeywordEntry>& entries,
                               const platform::LeadByteTable& leadBytes)
    : leadBytes_(leadBytes) {
  codes_.reserve(entries.size());
  for (const CatalogKeywordEntry& entry : entries) codes_.push_back(entry.Code);

  WordIds ids;
  std::vector<CompiledEntry> compiled(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const CatalogKeywordEntry& entry = entries[i];
    CompiledEntry& c = compiled[i];
    // An empty excluded word occurs in every subject, so such a rule can never match.
    c.neverMatches = std::any_of(entry.ExcludedWords.begin(), entry.ExcludedWords.end(),
                                 [](const std::string& w) { return w.empty(); });
    if (c.neverMatches) continue;
    c.required = AddGroup(entry.RequiredWords, ids, wordPool_, c.requiredBegin, c.requiredEnd);
    c.alternative = AddGroup(entry.AlternativeWords, ids, wordPool_, c.alternativeBegin, c.alternativeEnd);
    AddGroup(entry.ExcludedWords, ids, wordPool_, c.excludedBegin, c.excludedEnd);
  }

  // Each group that needs words is filed under its least common word: the rule is looked at only when that
  // word is found, and a rare trigger keeps the number of rules looked at in vain small.
  const std::size_t wordCount = ids.Words().size();
  std::vector<std::uint32_t> frequency(wordCount, 0);
  auto countGroup = [&](GroupState state, std::uint32_t begin, std::uint32_t end) {
    if (state != GroupState::NeedsWords) return;
    for (std::uint32_t p = begin; p < end; ++p) ++frequency[wordPool_[p]];
  };
  for (const CompiledEntry& c : compiled) {
    if (c.neverMatches) continue;
    countGroup(c.required, c.requiredBegin, c.requiredEnd);
    countGroup(c.alternative, c.alternativeBegin, c.alternativeEnd);
  }
  auto trigger = [&](std::uint32_t begin, std::uint32_t end) {
    return *std::min_element(wordPool_.begin() + begin, wordPool_.begin() + end,
                             [&](std::uint32_t a, std::uint32_t b) { return frequency[a] < frequency[b]; });
  };

  struct Filed {
    std::uint32_t word;
    Candidate candidate;
  };
  std::vector<Filed> filed;
  for (std::size_t i = 0; i < compiled.size(); ++i) {
    const CompiledEntry& c = compiled[i];
    if (c.neverMatches) continue;
    const auto entry = static_cast<std::uint32_t>(i);
    const WordRange excluded{c.excludedBegin, c.excludedEnd};
    if (c.required == GroupState::Unconditional || c.alternative == GroupState::Unconditional) {
      unconditional_.push_back({entry, WordRange{}, excluded});
      continue;
    }
    if (c.required == GroupState::NeedsWords) {
      filed.push_back({trigger(c.requiredBegin, c.requiredEnd), {entry, {c.requiredBegin, c.requiredEnd}, excluded}});
    }
    if (c.alternative == GroupState::NeedsWords) {
      filed.push_back(
          {trigger(c.alternativeBegin, c.alternativeEnd), {entry, {c.alternativeBegin, c.alternativeEnd}, excluded}});
    }
  }
  candidateBegin_.assign(wordCount + 1, 0);
  for (const Filed& f : filed) ++candidateBegin_[f.word + 1];
  for (std::size_t w = 0; w < wordCount; ++w) candidateBegin_[w + 1] += candidateBegin_[w];
  candidates_.resize(filed.size());
  std::vector<std::uint32_t> next(candidateBegin_.begin(), candidateBegin_.end() - 1);
  for (const Filed& f : filed) candidates_[next[f.word]++] = f.candidate;

  automaton_ = WordAutomaton(ids.Words());
  hitMark_.assign(wordCount, 0);
}

bool IndexedMatcher::AllHit(WordRange range) const {
  for (std::uint32_t p = range.begin; p < range.end; ++p) {
    if (hitMark_[wordPool_[p]] != generation_) return false;
  }
  return true;
}

bool IndexedMatcher::AnyHit(WordRange range) const {
  for (std::uint32_t p = range.begin; p < range.end; ++p) {
    if (hitMark_[wordPool_[p]] == generation_) return true;
  }
  return false;
}

std::string IndexedMatcher::Match(std::string_view name, std::string_view version) {
  if (name.empty() || codes_.empty()) return "";
  subject_.assign(name);
  subject_ += '$';
  subject_ += version;

  isStart_.assign(subject_.size(), 0);
  for (std::size_t pos = 0; pos < subject_.size(); pos += leadBytes_.CharLength(subject_, pos)) isStart_[pos] = 1;

  if (++generation_ == 0) {  // wrapped: old marks could collide with the new generation
    std::fill(hitMark_.begin(), hitMark_.end(), 0);
    generation_ = 1;
  }
  hits_.clear();
  automaton_.Scan(subject_, isStart_, [this](std::uint32_t word) {
    if (hitMark_[word] != generation_) {
      hitMark_[word] = generation_;
      hits_.push_back(word);
    }
  });

  // Last match wins, so only entries after the best one found so far need a look.
  constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t best = kNone;
  auto better = [&](std::uint32_t entry) { return best == kNone || entry > best; };
  for (std::uint32_t word : hits_) {
    for (std::uint32_t k = candidateBegin_[word]; k < candidateBegin_[word + 1]; ++k) {
      const Candidate& c = candidates_[k];
      if (better(c.entry) && AllHit(c.group) && !AnyHit(c.excluded)) best = c.entry;
    }
  }
  for (auto it = unconditional_.rbegin(); it != unconditional_.rend() && better(it->entry); ++it) {
    if (!AnyHit(it->excluded)) {
      best = it->entry;
      break;
    }
  }
  return best == kNone ? std::string() : codes_[best];
}

}  // namespace quill::analysis
