// The indexed matcher against the reference matcher: a catalog of keyword rules, names and versions from the
// input; any answer that differs aborts with the inputs printed. The texts are either the input's bytes as
// they stand or spelled from a small alphabet of ASCII letters, GBK characters (some with ASCII trail
// bytes), stray lead bytes and the rule marks, so that words overlap and straddle character boundaries.
#include <FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "collector/analysis/indexed_matcher.h"
#include "collector/analysis/keyword_rule.h"
#include "collector/analysis/reference_matcher.h"
#include "collector/analysis/word_search.h"
#include "fuzz/fuzz_support.h"
#include "platform/lead_bytes.h"
#include "tests/support/fake_code_page.h"

namespace {

using quill::analysis::CatalogKeywordEntry;
using quill::fuzz::Fail;
using quill::fuzz::Require;
using quill::platform::LeadByteTable;

const char* const kPieces[] = {
    "A", "B", "a", "2", ".", " ", "\t", "$", "#", "^", ";", ";", "\xC4\xE3", "\xBA\xC3",
    "\x81\x41", "\xE3\xBA", "\xCA\xC0", "\x81", "\xC4", "\xFE", "\xFF", "\x80", "AB", "\xC4\xE3\x41",
};

// Code page 936's lead bytes, whatever the code page of the machine running the fuzzer.
const LeadByteTable& GbkLeadBytes() {
  static const LeadByteTable table = [] {
    std::set<unsigned char> leads;
    for (int b = 0x81; b <= 0xFE; ++b) leads.insert(static_cast<unsigned char>(b));
    return LeadByteTable(quill::testing::FakeCodePage(leads));
  }();
  return table;
}

class TextSource {
 public:
  TextSource(FuzzedDataProvider& input, bool alphabet) : input_(input), alphabet_(alphabet) {}

  std::string Next(std::size_t maxLength) {
    const std::string raw = input_.ConsumeRandomLengthString(maxLength);
    if (!alphabet_) return raw;
    std::string text;
    for (unsigned char c : raw) text += kPieces[c % std::size(kPieces)];
    return text;
  }

 private:
  FuzzedDataProvider& input_;
  bool alphabet_;
};

// Where a word may start in the text: a character walk by the one rule, written out again.
bool OccursByWalk(const std::string& text, const std::string& word, const LeadByteTable& leads) {
  if (word.empty()) return true;
  return leads.ForEachCharacter(text, [&](std::size_t pos, std::size_t) {
    return text.compare(pos, word.size(), word) == 0 && pos + word.size() <= text.size();
  });
}

std::string Describe(const std::vector<CatalogKeywordEntry>& entries) {
  std::string text;
  for (const CatalogKeywordEntry& entry : entries) {
    text += entry.Code + ":";
    for (const auto& w : entry.RequiredWords) text += " +" + w;
    for (const auto& w : entry.AlternativeWords) text += " #" + w;
    for (const auto& w : entry.ExcludedWords) text += " ^" + w;
    text += "\n";
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const bool gbk = input.ConsumeBool();
  const LeadByteTable noLeads;
  const LeadByteTable& leads = gbk ? GbkLeadBytes() : noLeads;
  TextSource texts(input, input.ConsumeBool());

  std::vector<CatalogKeywordEntry> entries;
  const int ruleCount = input.ConsumeIntegralInRange(0, 12);
  for (int i = 0; i < ruleCount; ++i) {
    const std::string keyWord = texts.Next(24);
    const std::string remark = texts.Next(8);
    const std::string rule = quill::analysis::BuildRuleText(keyWord, remark);
    CatalogKeywordEntry entry = quill::analysis::ParseRuleText(std::to_string(i), rule);
    std::size_t tokens = 1;
    for (char c : rule) tokens += c == ';';
    Require(entry.RequiredWords.size() + entry.AlternativeWords.size() + entry.ExcludedWords.size() == tokens,
            "a rule's tokens and its words disagree in number", {rule});
    entries.push_back(std::move(entry));
  }

  quill::analysis::IndexedMatcher indexed(entries, leads);
  Require(indexed.EntryCount() == entries.size(), "the indexed matcher lost entries");
  // Several subjects through one matcher: its scratch space carries over between calls.
  for (int query = input.ConsumeIntegralInRange(1, 4); query > 0; --query) {
    const std::string name = texts.Next(32);
    const std::string version = texts.Next(12);
    const std::string fast = indexed.Match(name, version);
    const std::string reference = quill::analysis::ReferenceMatch(entries, name, version, leads);
    if (fast != reference) {
      Fail("indexed and reference matcher differ (rules, name, version, indexed, reference)",
           {Describe(entries), name, version, fast, reference});
    }
    const std::string subject = quill::analysis::MakeMatchSubject(name, version);
    for (const CatalogKeywordEntry& entry : entries) {
      for (const auto* words : {&entry.RequiredWords, &entry.AlternativeWords, &entry.ExcludedWords}) {
        for (const std::string& word : *words) {
          if (quill::analysis::WordOccurs(subject, word, leads) != OccursByWalk(subject, word, leads))
            Fail("word search and character walk differ (subject, word)", {subject, word});
        }
      }
    }
  }
  return 0;
}
