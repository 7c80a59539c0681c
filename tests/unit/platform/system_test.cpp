// Contract checks of the real platform concerns of this build (Win32 under Wine, or native).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/system_info.h"
#include "platform/temp_files.h"
#include "platform/unicode.h"

namespace quill::platform {
namespace {

bool FileExists(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

TEST(SystemTempFiles, AreUniqueEmptyAndRemovable) {
  TempFiles& files = SystemTempFiles();
  std::string a = files.Create("Aa_");
  std::string b = files.Create("Aa_");
  ASSERT_FALSE(a.empty());
  ASSERT_NE(a, b);
  EXPECT_TRUE(FileExists(a));
  {
    std::ofstream out(a, std::ios::binary);
    out << "content";
  }
  EXPECT_TRUE(files.TruncateAndDelete(a));
  EXPECT_FALSE(FileExists(a));
  EXPECT_TRUE(files.TruncateAndDelete(b));
  const FileResult empty = files.TruncateAndDelete("");
  EXPECT_FALSE(empty);
  EXPECT_NE(empty.error, 0u) << "a failure carries the system's code";
}

TEST(SystemInformation, ModuleDirectoryEndsWithSeparatorAndHoldsThisProgram) {
  std::string dir = SystemInformation().ModuleDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_TRUE(dir.back() == '\\' || dir.back() == '/');
  EXPECT_TRUE(FileExists(dir + QUILL_PROGRAM_FILE_NAME)) << dir << QUILL_PROGRAM_FILE_NAME;
}

TEST(SystemInformation, GuidsDiffer) {
  Guid a, b;
  ASSERT_TRUE(SystemInformation().CreateGuid(a));
  ASSERT_TRUE(SystemInformation().CreateGuid(b));
  EXPECT_FALSE(a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3);
}

TEST(SystemClock, LocalTimeOfNowIsPlausible) {
  LocalTime t = SystemClock().Now();
  EXPECT_GE(t.year, 2024);
  EXPECT_GE(t.month, 1);
  EXPECT_LE(t.month, 12);
  LocalTime epochPlusYear = SystemClock().ToLocalTime(86400 * 365);  // 1971-01-01 00:00 UTC
  EXPECT_TRUE(epochPlusYear.year == 1971 || (epochPlusYear.year == 1970 && epochPlusYear.day == 31));
  EXPECT_GT(SystemClock().UnixTimeNow(), 1700000000);
}

TEST(Unicode, WideAndUtf8RoundTrip) {
  const std::wstring caption = L"系统提示";
  std::string utf8 = WideToUtf8(caption);
  EXPECT_EQ(utf8, "\xE7\xB3\xBB\xE7\xBB\x9F\xE6\x8F\x90\xE7\xA4\xBA");
  EXPECT_EQ(Utf8ToWide(utf8), caption);
  const std::string beyondTheBasicPlane = "\xF0\x9F\x98\x80";  // U+1F600
  EXPECT_EQ(WideToUtf8(Utf8ToWide(beyondTheBasicPlane)), beyondTheBasicPlane);
  EXPECT_EQ(Utf8ToWide("\xE4\xB8"), (std::wstring{L'\xFFFD', L'\xFFFD'}));  // a cut sequence
}

// The builds' ANSI code page is GBK: natively by construction, under Wine through the zh_CN locale.
TEST(SystemCodePage, IsGbk) {
  const std::string gbk = "\xC4\xE3\xBA\xC3";  // 你好
  const std::string utf8 = "\xE4\xBD\xA0\xE5\xA5\xBD";
  EXPECT_EQ(AnsiToUtf8(gbk), utf8);
  EXPECT_EQ(Utf8ToAnsi(utf8), gbk);
  EXPECT_EQ(AnsiToWide(gbk), L"你好");
  EXPECT_EQ(WideToAnsi(L"你好"), gbk);
  EXPECT_TRUE(SystemCodePage().IsLeadByte(0xC4));
  EXPECT_TRUE(SystemCodePage().IsLeadByte(0x81));
  EXPECT_FALSE(SystemCodePage().IsLeadByte('A'));
  EXPECT_FALSE(SystemCodePage().IsLeadByte(0x80));
}

}  // namespace
}  // namespace quill::platform
