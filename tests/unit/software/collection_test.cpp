// The installed-software collection: duplicate and refusal rules, update marks, path normalisation, and the
// character-aware text search they rest on.
#include <gtest/gtest.h>

#include "platform/ansi_text.h"
#include "collector/software/install_path.h"
#include "collector/software/software_collection.h"
#include "test_support.h"

namespace quill::software {
using platform::ContainsText;
using platform::TrimWhiteSpace;
using platform::FindLastCharacter;
using platform::EndsWithCharacter;
namespace {

class CollectionTest : public ::testing::Test {};

InstalledSoftware Named(const std::string& name, const std::string& version = "") {
  InstalledSoftware record;
  record.Name = name;
  record.Version = version;
  return record;
}

TEST_F(CollectionTest, AddKeepsTheFirstOfEachTrimmedNameAndRefusesInnoKeys) {
  struct Step {
    const char* name;
    int result;
    const char* updateFlag;  // of the stored record when added
  } steps[] = {
      {"Quill Viewer ", 1, "0"},
      {" Quill Viewer", 0, ""},         // same after trimming
      {"\tQuill Viewer\r\n", 0, ""},    // any white space
      {"quill viewer", 1, "0"},         // case differs: another item
      {"Quill Setup_is1", 0, ""},       // Inno Setup key name
      {"Quill Update (KB123456)", 1, "1"},
      {"Quill WebKBase", 1, "0"},       // "KB" inside a word is no update
      {"Quill Update (KB123456) ", 0, ""},
      {"\xB0\xEC\xB9\xAB", 1, "0"},     // 办公
      {"\xB0\xEC\xB9\xAB ", 0, ""},
  };
  SoftwareCollection collection;
  std::vector<std::string> expectedNames;
  for (const Step& step : steps) {
    EXPECT_EQ(collection.Add(Named(step.name, "1.0")), step.result) << step.name;
    if (step.result) {
      expectedNames.push_back(step.name);
      EXPECT_EQ(collection.Items().back().UpdateFlag, step.updateFlag) << step.name;
      EXPECT_EQ(collection.Items().back().Version, "1.0");
    }
  }
  std::vector<std::string> names;
  for (const InstalledSoftware& item : collection.Items()) names.push_back(item.Name);
  EXPECT_EQ(names, expectedNames) << "names are stored untrimmed, in insertion order";
}

TEST_F(CollectionTest, MarkersInsideDoubleByteCharactersAreNotMatches) {
  // 0x81 0x5F is one GBK character whose trail byte is '_': "\x81_is1" holds no "_is1" of its own.
  SoftwareCollection collection;
  EXPECT_EQ(collection.Add(Named("\x81_is1")), 1);
  EXPECT_EQ(collection.Add(Named("\x81(KB")), 1);
  EXPECT_EQ(collection.Items().back().UpdateFlag, "0") << "a lead byte takes the byte after it, '(' included";
  EXPECT_EQ(collection.Add(Named("\x81 (KB")), 1);
  EXPECT_EQ(collection.Items().back().UpdateFlag, "1");
  EXPECT_EQ(collection.Add(Named("A\x81_is1 B_is1")), 0);
}

TEST_F(CollectionTest, UncheckedRecordsStillCountForLaterDuplicates) {
  SoftwareCollection collection;
  collection.AppendUnchecked(Named("Hotfix A"));
  collection.AppendUnchecked(Named("Hotfix A"));
  collection.AppendUnchecked(Named("Setup_is1"));
  EXPECT_EQ(collection.Size(), 3u);
  EXPECT_EQ(collection.Add(Named(" Hotfix A ")), 0);
  EXPECT_EQ(collection.Size(), 3u);
}

TEST_F(CollectionTest, NormaliseInstallPath) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"C:\\Tools\\app.exe", "C:\\Tools\\"},
      {"C:\\Tools", "C:\\Tools\\"},
      {"C:\\Tools\\", "C:\\Tools\\"},
      {"", ""},
      {"C:\\Tools\\APP.EXE", "C:\\Tools\\"},
      {"C:\\Icons\\a.ico,0", "C:\\Icons\\"},
      {"C:\\Icons\\A.ICO", "C:\\Icons\\"},
      {"C:\\Tools\\app.Exe", "C:\\Tools\\app.Exe\\"},  // only the listed spellings
      {"app.exe", "app.exe\\"},                        // no backslash: nothing to cut
      {"C:\\a.exe\\b\\c.exe /x", "C:\\a.exe\\b\\"},
      {"C:\\x.exe.d\\sub", "C:\\x.exe.d\\"},           // cut after the last backslash, whatever follows
      {"C:\\\xB1\xED", "C:\\\xB1\xED\\"},              // 表
      {"C:\\\x81\x5C", "C:\\\x81\x5C\\"},              // last byte 0x5C is a trail byte, not a backslash
      {"C:\\\x81\x5C" "a.exe", "C:\\"},                // nor a place to cut
      {"C:\\a\x81.exe", "C:\\a\x81.exe\\"},            // 0x81 0x2E is one character: no ".exe" here
  };
  for (const Case& c : cases) {
    std::string path = c.in;
    NormaliseInstallPath(path);
    EXPECT_EQ(path, c.out) << c.in;
  }
}

TEST_F(CollectionTest, TextHelpers) {
  EXPECT_TRUE(ContainsText("abc(KB1)", "(KB"));
  EXPECT_FALSE(ContainsText("abc", "(KB"));
  EXPECT_FALSE(ContainsText("\x81KB", "KB"));  // trail byte 'K'
  EXPECT_TRUE(ContainsText("\x81KKB", "KB"));
  EXPECT_EQ(FindLastCharacter("a\\b\x81\\", '\\'), 1u);
  EXPECT_EQ(FindLastCharacter("ab", '\\'), std::string::npos);
  EXPECT_TRUE(EndsWithCharacter("a\\", '\\'));
  EXPECT_FALSE(EndsWithCharacter("", '\\'));
  EXPECT_EQ(TrimWhiteSpace(" \t a b \r\n\v\f"), "a b");
  EXPECT_EQ(TrimWhiteSpace("   "), "");
}

}  // namespace
}  // namespace quill::software
