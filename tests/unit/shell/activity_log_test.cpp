#include "collector/shell/activity_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "tests/support/fake_clock.h"
#include "tests/support/fake_temp_files.h"
#include "tests/support/scratch_folder.h"

namespace quill::shell {
namespace {

using quill::testing::FakeClock;
using quill::testing::FakeTempFiles;
using quill::testing::ReadBytes;
using quill::testing::ScratchFolder;

const std::string kSeparator = "-------------------------------------------";  // 43 hyphens

class ActivityLogTest : public ::testing::Test {
 protected:
  void SetUp() override { clock.SetNow({2024, 3, 5, 7, 8, 9}); }
  // Writes one record to the file at path and tells whether it reached the file.
  bool WriteTo(const std::string& path, const std::string& message) {
    ActivityLog log(path, clock);
    return log.TryWrite(message);
  }

  FakeClock clock;
  ScratchFolder folder;
};

struct RecordCase {
  const char* name;
  platform::LocalTime time;
  std::string message;
  std::string bytes;
};
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class LogRecordTest : public ActivityLogTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(LogRecordTest, WritesTheExactBytes) {
  clock.SetNow(GetParam().time);
  std::string path = folder.Write("log.tmp", "");
  ASSERT_TRUE(WriteTo(path, GetParam().message));
  EXPECT_EQ(ReadBytes(path), GetParam().bytes);
  EXPECT_EQ(FormatLogRecord(GetParam().time, GetParam().message), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Records, LogRecordTest,
    ::testing::Values(
        // "开始信息收集!" in GBK
        RecordCase{"GbkMessage",
                   {2024, 3, 5, 7, 8, 9},
                   "\xBF\xAA\xCA\xBC\xD0\xC5\xCF\xA2\xCA\xD5\xBC\xAF!",
                   "2024/03/05 07:08:09\r\n" + kSeparator + "\xBF\xAA\xCA\xBC\xD0\xC5\xCF\xA2\xCA\xD5\xBC\xAF!\r\n"},
        RecordCase{"EmptyMessage", {2023, 12, 31, 23, 59, 59}, "", "2023/12/31 23:59:59\r\n" + kSeparator + "\r\n"},
        RecordCase{
            "LineFeedInMessage", {2024, 1, 2, 0, 0, 0}, "a\nb", "2024/01/02 00:00:00\r\n" + kSeparator + "a\r\nb\r\n"},
        RecordCase{
            "CrLfInMessage", {2024, 1, 2, 0, 0, 0}, "a\r\nb", "2024/01/02 00:00:00\r\n" + kSeparator + "a\r\r\nb\r\n"},
        RecordCase{"ShortYearIsPadded", {999, 1, 2, 3, 4, 5}, "m", " 999/01/02 03:04:05\r\n" + kSeparator + "m\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActivityLogTest, EmptiesOnlyAFileBeyondTheLimitBeforeThePause) {
  const std::string record = "2024/03/05 07:08:09\r\n" + kSeparator + "next\r\n";
  const struct {
    std::size_t size;
    bool emptied;
  } cases[] = {{0, false}, {999999, false}, {1000000, false}, {1000001, true}, {1500000, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const std::string old(c.size, 'o');
    std::string path = folder.Write("log.tmp", old);
    std::size_t sizeDuringPause = 0;
    clock.sleeps.clear();
    clock.onSleep = [&](unsigned) { sizeDuringPause = ReadBytes(path).size(); };

    ASSERT_TRUE(WriteTo(path, "next"));

    EXPECT_EQ(clock.sleeps, std::vector<unsigned>{10});
    EXPECT_EQ(sizeDuringPause, c.emptied ? 0 : c.size);
    std::string bytes = ReadBytes(path);
    EXPECT_TRUE(bytes == (c.emptied ? record : old + record)) << "file holds " << bytes.size() << " bytes";
  }
}

TEST_F(ActivityLogTest, RecordsOfOneSecondAppendWithTheSameStamp) {
  std::string path = folder.Write("log.tmp", "");
  ActivityLog log(path, clock);
  log.Write("first");
  log.Write("second");
  EXPECT_EQ(ReadBytes(path), "2024/03/05 07:08:09\r\n" + kSeparator + "first\r\n" + "2024/03/05 07:08:09\r\n" +
                                 kSeparator + "second\r\n");
}

TEST_F(ActivityLogTest, UnopenablePathIsSkipped) {
  const std::string missingFolder =
      folder.PathOf("missing") + static_cast<char>(std::filesystem::path::preferred_separator) + "log.tmp";
  for (const std::string& path : {std::string(), missingFolder, folder.PathOf("")}) {
    SCOPED_TRACE(path);
    clock.sleeps.clear();
    EXPECT_FALSE(WriteTo(path, "message"));
    EXPECT_TRUE(clock.sleeps.empty());
  }
  EXPECT_FALSE(std::filesystem::exists(folder.PathOf("missing")));
}

TEST_F(ActivityLogTest, IsTheShellsLogWriter) {
  std::string path = folder.Write("run.tmp", "");
  ActivityLog log(path, clock);
  LogWriter& writer = log;
  writer.Write("PC-KEY");
  EXPECT_EQ(log.Path(), path);
  EXPECT_EQ(ReadBytes(path), "2024/03/05 07:08:09\r\n" + kSeparator + "PC-KEY\r\n");
}

TEST(ActivityLogFile, CreateLogFileStartsEmpty) {
  ScratchFolder folder;
  FakeTempFiles tempFiles;
  tempFiles.nextName = folder.Write("Log1.tmp", "left over from an earlier run");
  const std::string path = CreateLogFile(tempFiles);
  EXPECT_EQ(path, tempFiles.nextName);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(ReadBytes(path), "");
}

TEST(ActivityLogFile, CreateLogFileWithoutTemporaryFileGivesNoPath) {
  FakeTempFiles tempFiles;
  tempFiles.failCreate = true;
  EXPECT_EQ(CreateLogFile(tempFiles), "");
  FakeClock clock;
  ActivityLog log("", clock);
  EXPECT_FALSE(log.TryWrite("lost"));
}

TEST(ActivityLogFile, CreateLogFileMakesANewLogFileInTheTemporaryFolder) {
  const std::string created = CreateLogFile(platform::SystemTempFiles());
  ASSERT_FALSE(created.empty());
  std::filesystem::path path(created);
  EXPECT_EQ(path.filename().string().rfind("Log", 0), 0u) << created;
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace quill::shell
