// Behaviour of keyword matching, run against both the reference and the indexed matcher.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "collector/analysis/indexed_matcher.h"
#include "collector/analysis/keyword_rule.h"
#include "collector/analysis/reference_matcher.h"
#include "collector/analysis/word_search.h"
#include "platform/ansi_text.h"
#include "platform/lead_bytes.h"

namespace quill::analysis {
namespace {

using platform::LeadByteTable;

using Entries = std::vector<CatalogKeywordEntry>;
using MatchFunction =
    std::function<std::string(const Entries&, const std::string&, const std::string&, const LeadByteTable&)>;

struct Matcher {
  const char* name;
  MatchFunction match;
};

void PrintTo(const Matcher& matcher, std::ostream* out) { *out << matcher.name; }

const Matcher kMatchers[] = {
    {"Reference", [](const Entries& entries, const std::string& name, const std::string& version,
                     const LeadByteTable& lead) { return ReferenceMatch(entries, name, version, lead); }},
    {"Indexed",
     [](const Entries& entries, const std::string& name, const std::string& version, const LeadByteTable& lead) {
       IndexedMatcher matcher(entries, lead);
       return matcher.Match(name, version);
     }},
};

Entries Rules(std::initializer_list<std::pair<const char*, const char*>> codeAndRule) {
  Entries entries;
  for (const auto& [code, rule] : codeAndRule) entries.push_back(ParseRuleText(code, rule));
  return entries;
}

// GBK bytes of a few characters.
#define NI "\xC4\xE3"   // 你
#define HAO "\xBA\xC3"  // 好
#define KAO "\x81\x41"  // 丂: its trail byte is ASCII "A"
#define SHI "\xCA\xC0"  // 世
#define JIE "\xBD\xE7"  // 界

class MatcherTest : public testing::TestWithParam<Matcher> {
 protected:
  std::string Match(const Entries& entries, const std::string& name, const std::string& version = "") {
    return GetParam().match(entries, name, version, gbk_);
  }
  // The ANSI code page of both builds is GBK (natively by construction, under Wine through the zh_CN locale).
  LeadByteTable gbk_ = platform::SystemLeadBytes();
};

TEST_P(MatcherTest, SingleRuleCases) {
  struct Case {
    const char* rule;
    const char* name;
    const char* version;
    bool matches;
  };
  const Case cases[] = {
      // required words with an exclusion
      {"Office;2010;^Viewer", "Office Professional 2010", "14.0.4763", true},
      {"Office;2010;^Viewer", "Office Professional 2010", "", true},
      {"Office;2010;^Viewer", "Office 2010 Viewer", "14.0", false},
      {"Office;2010;^Viewer", "Office 2007", "2010", true},  // the version is part of the subject
      {"Office;2010;^Viewer", "Office Professional", "12.0", false},
      // alternative words alone
      {"#Acrobat;#Reader", "Adobe Acrobat Reader DC", "15.0", true},
      {"#Acrobat;#Reader", "Adobe Acrobat Pro", "15.0", false},
      // either group suffices
      {"Visio;#Acrobat;#Reader", "Acrobat Reader", "", true},
      {"Visio;#Acrobat;#Reader", "Visio Viewer", "", true},
      {"Visio;#Acrobat;#Reader;^Viewer", "Visio Viewer", "", false},
      // only excluded words never match
      {"^Beta", "Anything", "1.0", false},
      {"^Beta;^Gamma", "Beta", "", false},
      // an empty excluded word occurs everywhere
      {"Office;^", "Office", "", false},
      {"^", "Office", "", false},
      // empty required or alternative words occur everywhere too
      {";Office", "Office 2010", "", true},
      {";Office", "Visio", "", false},
      {"Office;", "Office", "", true},
      {"#", "Anything", "", true},
      {"Nothing;#", "Anything", "", true},
      {"#;^Any", "Anything", "", false},
      // "$" tests the start of the version
      {"Python;$9.", "Python", "9.1", true},
      {"Python;$9.", "Python", "19.1", false},
      {"Python;$9.", "Python 9.1", "8.0", false},
      {"Acme$2", "Acme", "2.0", true},
      {"Acme$2", "Acme Tools", "2.0", false},
      // case-sensitive
      {"office", "Office 2010", "", false},
      {"Office", "OFFICE 2010", "", false},
      {"Office", "MyOffice2010", "", true},
      // GBK: hits only on character boundaries
      {HAO, NI HAO, "", true},
      {NI HAO, NI HAO SHI JIE, "", true},
      {"\xE3\xBA", NI HAO, "", false},  // trail of 你 + lead of 好
      {"A", KAO, "", false},            // trail byte of 丂
      {"A", KAO "A", "", true},         // a real "A" after it
      {KAO, "X" KAO, "", true},
      {"\xC3$", NI HAO, "1", false},        // trail of 好 + "$"
      {NI ";^\xE3\xBA", NI HAO, "", true},  // a straddling excluded word is not present either
      {"$1", "Word" KAO, "1.0", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Match(Rules({{"X1", c.rule}}), c.name, c.version), c.matches ? "X1" : "")
        << "rule \"" << c.rule << "\" on \"" << c.name << "\" / \"" << c.version << '"';
  }
}

TEST_P(MatcherTest, LastMatchingRuleWins) {
  const Entries catalog = Rules({{"A", "Office"}, {"B", "2010"}, {"C", "Visio"}, {"D", "Office;^Home"}});
  struct Case {
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {"Office 2010", "D"},       // A, B, D match
      {"Office Home 2010", "B"},  // D excluded, B is the last of A, B
      {"Home Office", "A"},      {"Visio 2010", "C"}, {"Project", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Match(catalog, c.name, "1.0"), c.expected) << c.name;

  // The same rules in reverse order: now the earlier-listed ones win.
  const Entries reversed(catalog.rbegin(), catalog.rend());
  EXPECT_EQ(Match(reversed, "Office 2010", "1.0"), "A");
  EXPECT_EQ(Match(reversed, "Visio 2010", "1.0"), "B");
}

TEST_P(MatcherTest, EmptyNameOrEmptyCatalogMatchNothing) {
  const Entries matchesAll = Rules({{"ALL", "#"}});
  EXPECT_EQ(Match(matchesAll, "x", ""), "ALL");
  EXPECT_EQ(Match(matchesAll, "", "1.0"), "");
  EXPECT_EQ(Match({}, "Office", "1.0"), "");
}

TEST_P(MatcherTest, LeadByteTableDecidesWhereCharactersStart) {
  // With a single-byte code page the trail byte of 丂 is an ordinary "A".
  const Entries rules = Rules({{"A1", "A"}});
  EXPECT_EQ(GetParam().match(rules, KAO, "", LeadByteTable()), "A1");
  EXPECT_EQ(GetParam().match(rules, KAO, "", gbk_), "");
}

// The matcher and the collection's text tests walk characters by one rule: a lead byte takes the byte after
// it whatever that byte is, so "$9." after a lead byte is no start of the version.
TEST_P(MatcherTest, ALeadByteBeforeTheDollarHidesTheVersionFromBoth) {
  const Entries rules = Rules({{"JAVA9", "Java;$9."}});
  EXPECT_EQ(Match(rules, "Java\x81", "9.0"), "");
  EXPECT_FALSE(platform::ContainsText(MakeMatchSubject("Java\x81", "9.0"), "$9."));
  EXPECT_EQ(Match(rules, "Java " NI, "9.0"), "JAVA9");
  EXPECT_TRUE(platform::ContainsText(MakeMatchSubject("Java " NI, "9.0"), "$9."));
}

INSTANTIATE_TEST_SUITE_P(BothMatchers, MatcherTest, testing::ValuesIn(kMatchers),
                         [](const testing::TestParamInfo<Matcher>& info) { return std::string(info.param.name); });

TEST(WordOccurs, FindsWordsOnlyAtCharacterBoundaries) {
  const LeadByteTable gbk = platform::SystemLeadBytes();
  struct Case {
    const char* text;
    const char* word;
    bool occurs;
  };
  const Case cases[] = {
      {"abc", "", true},         {"", "", true},
      {"", "a", false},          {"abc", "bc", true},
      {"abc", "abcd", false},    {NI HAO, HAO, true},
      {NI HAO, "\xE3", false},   {NI HAO, "\xC3", false},
      {"\xC4", "\xC4", true},  // a lone lead byte at the end
      {KAO KAO, "A\x81", false}, {KAO "A" KAO, "A\x81", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WordOccurs(c.text, c.word, gbk), c.occurs) << '"' << c.word << "\" in \"" << c.text << '"';
  }
}

// Every byte after a lead byte, every byte before it: the platform's text search and the matcher's word
// search agree on where a word may start.
TEST(WordOccurs, AgreesWithThePlatformsTextSearch) {
  const LeadByteTable& gbk = platform::SystemLeadBytes();
  for (int before = 0; before < 256; before += 5) {
    for (int after = 0; after < 256; ++after) {
      const std::string text = std::string("x") + static_cast<char>(before) + "\x81" + static_cast<char>(after) + "y";
      for (const std::string& word : {std::string(1, static_cast<char>(after)) + "y", std::string("\x81")}) {
        ASSERT_EQ(WordOccurs(text, word, gbk), platform::ContainsText(text, word, gbk))
            << std::hex << before << " 81 " << after;
      }
    }
  }
}

}  // namespace
}  // namespace quill::analysis
