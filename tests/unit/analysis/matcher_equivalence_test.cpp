// The indexed matcher must give the reference matcher's answer for every subject. Catalogs and subjects are
// generated from a small alphabet of ASCII letters, "$", GBK characters (some with ASCII trail bytes) and loose
// lead/trail bytes, so that words overlap, repeat and straddle character boundaries often.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "collector/analysis/indexed_matcher.h"
#include "collector/analysis/keyword_rule.h"
#include "platform/lead_bytes.h"
#include "collector/analysis/reference_matcher.h"
#include "collector/analysis/word_automaton.h"
#include "collector/analysis/word_search.h"

namespace quill::analysis {
namespace {

using platform::LeadByteTable;

const char* const kPieces[] = {
    "A", "B", "a", "O", "2", "9", ".", "$", " ",
    "\xC4\xE3", "\xBA\xC3", "\x81\x41", "\xE3\xBA", "\xCA\xC0", "\xBD\xE7", "\xC3", "\xC4",
};

class Generator {
 public:
  explicit Generator(unsigned seed) : random_(seed) {}

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string Text(int maxPieces) { return Pieces(Below(maxPieces + 1)); }

  // Rule words: one to three pieces, now and then an empty one.
  std::string Word() { return Below(25) == 0 ? "" : Pieces(1 + Below(3)); }

  // One to four tokens of every kind, words of up to three pieces, empty ones included.
  std::string Rule() {
    std::string rule;
    for (int n = 1 + Below(4); n > 0; --n) {
      if (!rule.empty()) rule += ';';
      const int kind = Below(6);
      if (kind == 0) rule += '#';
      if (kind == 1) rule += '^';
      if (kind == 2 && Below(3) == 0) rule += '$';
      rule += Word();
    }
    return rule;
  }

 private:
  std::string Pieces(int count) {
    std::string text;
    for (; count > 0; --count) text += kPieces[Below(std::size(kPieces))];
    return text;
  }

  std::mt19937 random_;
};

// Which way the reference reached its answer, to show that the generated data takes every path.
struct Paths {
  int unmatched = 0;
  int byRequiredWords = 0;
  int byAlternativeWordsOnly = 0;
  int byEmptyWordsOnly = 0;
  int changedByExclusion = 0;  // a later rule had its words but was excluded
};

bool GroupOk(const std::vector<std::string>& words, const std::string& subject, const LeadByteTable& lead) {
  return !words.empty() && std::all_of(words.begin(), words.end(),
                                       [&](const std::string& w) { return WordOccurs(subject, w, lead); });
}

bool HasNonEmptyWord(const std::vector<std::string>& words) {
  return std::any_of(words.begin(), words.end(), [](const std::string& w) { return !w.empty(); });
}

void CountPath(const std::vector<CatalogKeywordEntry>& entries, const std::string& subject,
               const LeadByteTable& lead, Paths& paths) {
  int winner = static_cast<int>(entries.size()) - 1;
  while (winner >= 0 && !EntryMatches(entries[winner], subject, lead)) --winner;
  for (std::size_t i = winner + 1; i < entries.size(); ++i) {
    const CatalogKeywordEntry& e = entries[i];
    if (GroupOk(e.RequiredWords, subject, lead) || GroupOk(e.AlternativeWords, subject, lead)) {
      ++paths.changedByExclusion;
      break;
    }
  }
  if (winner < 0) {
    ++paths.unmatched;
    return;
  }
  const CatalogKeywordEntry& e = entries[winner];
  if (GroupOk(e.RequiredWords, subject, lead) && HasNonEmptyWord(e.RequiredWords)) {
    ++paths.byRequiredWords;
  } else if (GroupOk(e.AlternativeWords, subject, lead) && HasNonEmptyWord(e.AlternativeWords) &&
             !GroupOk(e.RequiredWords, subject, lead)) {
    ++paths.byAlternativeWordsOnly;
  } else {
    ++paths.byEmptyWordsOnly;
  }
}

TEST(MatcherEquivalence, IndexedMatcherAgreesWithReferenceOnGeneratedCatalogs) {
  const LeadByteTable gbk = platform::SystemLeadBytes();
  Paths paths;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    Generator gen(seed);
    std::vector<CatalogKeywordEntry> entries;
    const int entryCount = 1 + gen.Below(400);
    for (int i = 0; i < entryCount; ++i) entries.push_back(ParseRuleText(std::to_string(i), gen.Rule()));
    IndexedMatcher indexed(entries, gbk);
    for (int s = 0; s < 400; ++s) {
      const std::string name = gen.Text(8);
      const std::string version = gen.Text(3);
      const std::string expected = ReferenceMatch(entries, name, version, gbk);
      ASSERT_EQ(indexed.Match(name, version), expected)
          << "seed " << seed << ", name \"" << name << "\", version \"" << version << '"';
      if (!name.empty()) CountPath(entries, MakeMatchSubject(name, version), gbk, paths);
    }
  }
  EXPECT_GT(paths.unmatched, 50);
  EXPECT_GT(paths.byRequiredWords, 50);
  EXPECT_GT(paths.byAlternativeWordsOnly, 50);
  EXPECT_GT(paths.byEmptyWordsOnly, 50);
  EXPECT_GT(paths.changedByExclusion, 50);
}

TEST(WordAutomaton, ReportsEveryOccurrenceThatStartsOnACharacterBoundary) {
  const LeadByteTable gbk = platform::SystemLeadBytes();
  Generator gen(99);
  std::vector<std::string> words;
  for (int i = 0; i < 60; ++i) {
    std::string word = gen.Text(3);
    if (!word.empty() && std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
  }
  const WordAutomaton automaton(words);
  for (int t = 0; t < 300; ++t) {
    const std::string text = gen.Text(12);
    std::vector<char> isStart(text.size(), 0);
    for (std::size_t pos = 0; pos < text.size(); pos += gbk.CharLength(text, pos)) isStart[pos] = 1;

    std::vector<int> found(words.size(), 0);
    automaton.Scan(text, isStart, [&](std::uint32_t word) { ++found[word]; });
    for (std::size_t w = 0; w < words.size(); ++w) {
      int expected = 0;
      for (std::size_t pos = 0; pos + words[w].size() <= text.size(); ++pos) {
        expected += isStart[pos] && text.compare(pos, words[w].size(), words[w]) == 0;
      }
      ASSERT_EQ(found[w], expected) << "word \"" << words[w] << "\" in \"" << text << '"';
      ASSERT_EQ(found[w] > 0, WordOccurs(text, words[w], gbk));
    }
  }
}

}  // namespace
}  // namespace quill::analysis
