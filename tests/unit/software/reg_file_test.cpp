// The .reg parser: value forms, sections, encodings and the errors it must report instead of guessing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/reg_file.h"
#include "platform/unicode.h"
#include "test_support.h"

namespace quill::platform {
namespace {

constexpr char kHeader[] = "Windows Registry Editor Version 5.00\r\n\r\n";

std::string RootName(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::ClassesRoot: return "HKCR";
    case RegistryRoot::CurrentUser: return "HKCU";
    case RegistryRoot::Users: return "HKU";
    case RegistryRoot::LocalMachine: break;
  }
  return "HKLM";
}

// One line per key and value: "[HKLM\path]", "[-HKLM\path]", "name=-", "name=<type>:<hex bytes>".
std::vector<std::string> Describe(const RegFile& file) {
  std::vector<std::string> lines;
  for (const RegFileKey& key : file.keys) {
    lines.push_back(std::string("[") + (key.remove ? "-" : "") + RootName(key.root) + "\\" + key.path + "]");
    for (const RegFileValue& value : key.values) {
      std::string line = (value.name.empty() ? "@" : value.name) + "=";
      if (value.remove) {
        line += "-";
      } else {
        line += std::to_string(value.type) + ":";
        for (unsigned char c : value.data) {
          char hex[4];
          std::snprintf(hex, sizeof hex, "%02x", c);
          line += hex;
        }
      }
      lines.push_back(line);
    }
  }
  return lines;
}

struct ParseCase {
  const char* what;
  std::string body;  // after the header
  std::vector<std::string> expected;
};

class RegFileParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RegFileParse, GivesKeysAndValues) {
  const ParseCase& c = GetParam();
  RegFile file;
  RegFileError error;
  ASSERT_TRUE(ParseRegFile(kHeader + c.body, file, error)) << error.line << ": " << error.message;
  EXPECT_EQ(Describe(file), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RegFileParse,
    ::testing::Values(
        ParseCase{"quoted text with escapes, terminator stored",
                  "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Q]\r\n\"a\\\\b \\\"n\\\"\"=\"C:\\\\x \\\"y\\\" it's\"\r\n",
                  {"[HKLM\\SOFTWARE\\Q]", "a\\b \"n\"=1:433a5c7820227922206974277300"}},
        ParseCase{"default value and empty text",
                  "[HKEY_CURRENT_USER\\Q]\n@=\"d\"\n\"e\"=\"\"\n",
                  {"[HKCU\\Q]", "@=1:6400", "e=1:00"}},
        ParseCase{"dword little-endian, short dword padded",
                  "[HKLM\\Q]\n\"a\"=dword:0102030a\n\"b\"=dword:ffffffff\n\"c\"=dword:2a\n",
                  {"[HKLM\\Q]", "a=4:0a030201", "b=4:ffffffff", "c=4:2a000000"}},
        ParseCase{"binary continued over lines",
                  "[HKLM\\Q]\r\n\"b\"=hex:01,02,\\\r\n  03,0a,\\\r\n  ff\r\n\"e\"=hex:\r\n",
                  {"[HKLM\\Q]", "b=3:0102030aff", "e=3:"}},
        ParseCase{"typed hex: expand and multi text decoded from UTF-16LE, qword and others raw",
                  "[HKLM\\Q]\n\"x\"=hex(2):25,00,41,00,25,00,00,00\n\"m\"=hex(7):61,00,00,00,2d,4e,00,00,00,00\n"
                  "\"q\"=hex(b):01,00,00,00,00,00,00,00\n\"n\"=hex(0):05\n\"s\"=hex(4):01,02\n"
                  "\"t\"=hex(1):41,00,42,00\n",
                  {"[HKLM\\Q]", "x=2:25412500", "m=7:6100e4b8ad0000", "q=11:0100000000000000", "n=0:05",
                   "s=4:0102", "t=1:4142"}},
        ParseCase{"deletions of keys and values",
                  "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Gone]\n[HKLM\\Q]\n\"v\"=-\n",
                  {"[-HKLM\\SOFTWARE\\Gone]", "[HKLM\\Q]", "v=-"}},
        ParseCase{"comments, blank lines, LF and CR line ends, root aliases, trailing backslash",
                  "; a comment\n\n[HKCR\\A\\]\r\"v\"=\"1\"\r\n[HKEY_USERS\\.DEFAULT]\n  ; indented comment\n",
                  {"[HKCR\\A]", "v=1:3100", "[HKU\\.DEFAULT]"}},
        ParseCase{"backslashes doubled after the root or left at the end of a deleted key",
                  "[HKLM\\\\Q]\n\"v\"=\"1\"\n[-HKCU\\\\\\R\\\\]\n",
                  {"[HKLM\\Q]", "v=1:3100", "[-HKCU\\R]"}},
        ParseCase{"hardware-profile root skipped with its values",
                  "[HKEY_CURRENT_CONFIG\\Software]\n\"v\"=\"x\"\n[HKLM\\Q]\n\"w\"=\"y\"\n",
                  {"[HKLM\\Q]", "w=1:7900"}},
        ParseCase{"blanks around the equals sign",
                  "[HKLM\\Q]\n\"v\" = dword:00000001\n",
                  {"[HKLM\\Q]", "v=4:01000000"}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return "Case" + std::to_string(info.index); });

struct ErrorCase {
  std::string content;
  int line;  // where the parser must stop
};

class RegFileReject : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(RegFileReject, ReportsTheLineAndKeepsNothing) {
  const ErrorCase& c = GetParam();
  RegFile file;
  RegFileError error;
  EXPECT_FALSE(ParseRegFile(c.content, file, error));
  EXPECT_EQ(error.line, c.line) << error.message;
  EXPECT_FALSE(error.message.empty());
  EXPECT_TRUE(file.keys.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, RegFileReject,
    ::testing::Values(ErrorCase{"", 0}, ErrorCase{"\r\n\r\n", 0}, ErrorCase{"[HKLM\\Q]\n\"v\"=\"x\"\n", 1},
                      ErrorCase{"Windows Registry Editor Version 4.00\n", 1},
                      ErrorCase{std::string(kHeader) + "[HKEY_LOCAL_MACHIN\\Q]\n", 3},
                      ErrorCase{std::string(kHeader) + "\"v\"=\"x\"\n", 3},
                      ErrorCase{std::string(kHeader) + "[HKLM\\Q]\n\"v\"=hex:01,zz\n", 4},
                      ErrorCase{std::string(kHeader) + "[HKLM\\Q]\n\"v\"=hex:01 02\n", 4},
                      ErrorCase{std::string(kHeader) + "[HKLM\\Q]\n\"v\" \"x\"\n", 4},
                      ErrorCase{std::string(kHeader) + "[HKLM\\Q]\n\"v\"=\"x\n", 4},
                      ErrorCase{std::string(kHeader) + "[HKLM\\Q]\n\"v\"=\"x\" y\n", 4},
                      ErrorCase{std::string(kHeader) + "[HKLM\\Q]\n\"v\"=dword:123456789\n", 4},
                      ErrorCase{std::string(kHeader) + "[HKLM\\Q]\n\"v\"=dword:12g4\n", 4},
                      ErrorCase{std::string(kHeader) + "[HKLM\\Q]\n\"v\"=hex(zz):01\n", 4},
                      ErrorCase{std::string(kHeader) + "[HKLM\\Q]\n\"v\"=str:\"x\"\n", 4},
                      ErrorCase{std::string(kHeader) + "[HKLM\\Q\n", 3},
                      ErrorCase{std::string(kHeader) + "[HKLM\\Q]\nv=\"x\"\n", 4},
                      ErrorCase{std::string("\xFE\xFF\0W", 4), 0}));

std::string Utf16Le(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t u : text) {
    bytes.push_back(static_cast<char>(u & 0xFF));
    bytes.push_back(static_cast<char>(u >> 8));
  }
  return bytes;
}

// Whatever the file's encoding, names and text come out as UTF-8.
TEST(RegFileEncodings, Utf16Utf8AndAnsiFilesGiveTheSameUtf8) {
  const std::string expected = "\xE4\xB8\xAD\xE6\x96\x87";  // 中文 in UTF-8
  struct Encoded {
    const char* what;
    std::string content;
  } files[] = {
      {"UTF-16LE with BOM", Utf16Le(u"Windows Registry Editor Version 5.00\r\n\r\n[HKLM\\\u4E2D]\r\n"
                                    u"\"\u4E2D\"=\"\u4E2D\u6587\"\r\n\"w\"=hex(2):2d,4e,87,65,00,00\r\n")},
      {"UTF-8 with BOM", "\xEF\xBB\xBFWindows Registry Editor Version 5.00\n[HKLM\\\xE4\xB8\xAD]\n\"\xE4\xB8\xAD\"=\"" +
                             expected + "\"\n\"w\"=hex(2):2d,4e,87,65,00,00\n"},
      {"REGEDIT4 in GBK, hex text in GBK", "REGEDIT4\r\n\r\n[HKLM\\\xD6\xD0]\r\n\"\xD6\xD0\"=\"\xD6\xD0\xCE\xC4\"\r\n"
                                          "\"w\"=hex(2):d6,d0,ce,c4,00\r\n"},
  };
  for (const Encoded& f : files) {
    RegFile file;
    RegFileError error;
    ASSERT_TRUE(ParseRegFile(f.content, file, error)) << f.what << ": " << error.line << " " << error.message;
    ASSERT_EQ(file.keys.size(), 1u) << f.what;
    EXPECT_EQ(file.keys[0].path, "\xE4\xB8\xAD") << f.what;
    ASSERT_EQ(file.keys[0].values.size(), 2u) << f.what;
    EXPECT_EQ(file.keys[0].values[0].name, "\xE4\xB8\xAD") << f.what;
    EXPECT_EQ(file.keys[0].values[0].data, expected + std::string(1, '\0')) << f.what;
    EXPECT_EQ(file.keys[0].values[1].type, kRegExpandSz) << f.what;
    EXPECT_EQ(file.keys[0].values[1].data, expected + std::string(1, '\0')) << f.what;
  }
}

TEST(RegFileText, Utf16ConversionsKeepSurrogatePairsAndReplaceBrokenUnits) {
  struct Case {
    std::string utf16le;
    std::string utf8;
  } cases[] = {
      {std::string("A\0\0\0", 4), std::string("A\0", 2)},
      {std::string("\x3D\xD8\x00\xDE", 4), "\xF0\x9F\x98\x80"},  // U+1F600 as a surrogate pair
      {std::string("\x3D\xD8" "A\0", 4), "\xEF\xBF\xBD" "A"},     // lone high surrogate
      {std::string("A\0B", 3), "A"},                                // odd trailing byte dropped
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16LeToUtf8(c.utf16le), c.utf8);
  EXPECT_EQ(Utf8ToUtf16("a\xE4\xB8\xAD\xF0\x9F\x98\x80"), (std::u16string{u'a', 0x4E2D, 0xD83D, 0xDE00}));
  EXPECT_EQ(Utf8ToUtf16("\xE4\xB8"), (std::u16string{0xFFFD, 0xFFFD}));  // truncated sequence
}

TEST(RegFileRead, MissingFileIsAnErrorNotAnEmptyRegistry) {
  RegFile file;
  RegFileError error;
  EXPECT_FALSE(ReadRegFile(testing::FixturePath("no-such-file.reg"), file, error));
  EXPECT_NE(error.message.find("no-such-file.reg"), std::string::npos);
}

}  // namespace
}  // namespace quill::platform
