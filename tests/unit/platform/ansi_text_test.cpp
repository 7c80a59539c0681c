// Character walks over ANSI text: one rule for every helper (a lead byte and whatever byte follows it are one
// character; only a lead byte at the very end stands alone), with the system's lead bytes or another code
// page's.
#include "platform/ansi_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lead_bytes.h"
#include "tests/support/fake_code_page.h"

namespace quill::platform {
namespace {

std::vector<std::string> Characters(std::string_view text, const LeadByteTable& leadBytes) {
  std::vector<std::string> characters;
  leadBytes.ForEachCharacter(text, [&](size_t pos, size_t length) {
    characters.emplace_back(text.substr(pos, length));
    return false;
  });
  return characters;
}

TEST(LeadBytes, ALeadByteTakesWhateverByteFollows) {
  const LeadByteTable& gbk = SystemLeadBytes();
  EXPECT_EQ(Characters("a\x81$9", gbk), (std::vector<std::string>{"a", "\x81$", "9"}));
  EXPECT_EQ(Characters("\x81\x20\xC4\xE3", gbk), (std::vector<std::string>{"\x81\x20", "\xC4\xE3"}));
  EXPECT_EQ(Characters("ab\x81", gbk), (std::vector<std::string>{"a", "b", "\x81"}));  // at the end: alone
  EXPECT_EQ(Characters("\x81\x81\x81", gbk), (std::vector<std::string>{"\x81\x81", "\x81"}));
  EXPECT_EQ(Characters("\x81$", LeadByteTable()), (std::vector<std::string>{"\x81", "$"}));
  // The table asks its code page which bytes lead.
  const LeadByteTable other(quill::testing::FakeCodePage({'#'}));
  EXPECT_EQ(Characters("a#bc\x81$", other), (std::vector<std::string>{"a", "#b", "c", "\x81", "$"}));
}

// Each search finds a needle only where a character starts; a byte below 0x40 after a lead byte is that
// character's second byte like any other.
TEST(AnsiText, SearchesStartOnlyAtCharacters) {
  struct Case {
    const char* what;
    std::string text, needle;
    bool found;
  } cases[] = {
      {"dollar after a lead byte", "Java\x81$9.0", "$9.", false},
      {"dollar standing alone", "Java $9.0", "$9.", true},
      {"update marker", "Tool\x81(KB1)", "(KB", false},
      {"update marker after a whole character", "Tool\xC4\xE3(KB1)", "(KB", true},
      {"extension", "C:\\a\x81.exe", ".exe", false},
      {"trail byte 'K'", "\x81KB", "KB", false},
      {"after a broken character", "\x81KKB", "KB", true},
      {"Inno key", "\x81_is1", "_is1", false},
      {"empty needle", "abc", "", true},
  };
  for (const Case& c : cases) EXPECT_EQ(ContainsText(c.text, c.needle), c.found) << c.what;
}

TEST(AnsiText, BackslashesAndBlanksThatAreSecondBytesAreNotCharacters) {
  EXPECT_EQ(FindLastCharacter("a\\b\x81\\", '\\'), 1u);
  EXPECT_EQ(FindLastCharacter("a\\b\x81\\\\", '\\'), 5u);
  EXPECT_FALSE(EndsWithCharacter("C:\\\x81\\", '\\'));
  EXPECT_TRUE(EndsWithCharacter("C:\\\xC4\xE3\\", '\\'));
  EXPECT_EQ(TrimWhiteSpace(" \t a b \r\n\v\f"), "a b");
  EXPECT_EQ(TrimWhiteSpace("   "), "");
  EXPECT_EQ(TrimTrailingWhiteSpace("ab\x81  "), "ab\x81 ") << "the first blank is the lead byte's second byte";
  EXPECT_EQ(TrimTrailingWhiteSpace("ab\x81 ", LeadByteTable()), "ab\x81");
}

// A text cut to fit a field keeps whole characters only, by the same walk.
TEST(AnsiText, CutsBetweenCharacters) {
  struct Case {
    const char* what;
    std::string text;
    size_t maxBytes;
    std::string cut;
  } cases[] = {
      {"fits", "abc", 3, "abc"},
      {"single bytes", "abcd", 3, "abc"},
      {"a character across the limit", "ab\xC4\xE3", 3, "ab"},
      {"a character ending at the limit", "a\xC4\xE3" "d", 3, "a\xC4\xE3"},
      {"a second byte below 0x40", "ab\x81$9", 3, "ab"},
      {"nothing fits", "\xC4\xE3", 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CutText(c.text, c.maxBytes), c.cut) << c.what;
  EXPECT_EQ(CutText("ab\x81$9", 3, LeadByteTable()), "ab\x81") << "without lead bytes every byte stands alone";
}

}  // namespace
}  // namespace quill::platform
