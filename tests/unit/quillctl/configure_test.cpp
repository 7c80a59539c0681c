#include "tools/quillctl/configure_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "collector/shell/config_loader.h"
#include "tests/support/scratch_folder.h"
#include "tools/quillctl/configure_values.h"
#include "tools/quillctl/file_replace.h"
#include "tools/quillctl/files_together.h"
#include "tools/quillctl/tool_error.h"

namespace quill::tools {
namespace {

using quill::testing::ReadBytes;
using quill::testing::ScratchFolder;

// "金山" in GBK.
const std::string kGbkUnit = "\xBD\xF0\xC9\xBD";

// The message of the ToolError the call throws, or "(no error)".
template <typename Call>
std::string ErrorOf(Call call) {
  try {
    call();
  } catch (const ToolError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(ConfigureValuesTest, PortsAreDecimalDigitsFrom1To65535) {
  const struct {
    const char* text;
    int port;  // 0: refused
  } cases[] = {
      {"1", 1},    {"80", 80},  {"65535", 65535}, {"08080", 8080}, {"0", 0},       {"65536", 0},
      {"8o80", 0}, {"", 0},     {"+80", 0},       {"-80", 0},      {" 80", 0},     {"80 ", 0},
      {"0x50", 0}, {"8 080", 0}, {"99999999999999999999999", 0},
  };
  for (const auto& c : cases) {
    if (c.port != 0) {
      EXPECT_EQ(ParsePort(c.text), c.port) << c.text;
    } else {
      EXPECT_EQ(ErrorOf([&] { ParsePort(c.text); }),
                std::string("--port \"") + c.text + "\": give a whole number from 1 to 65535 in decimal digits only");
    }
  }
}

TEST(ConfigureValuesTest, IntervalsAreWholeSecondsFrom1ToADay) {
  const struct {
    const char* text;
    int seconds;  // 0: refused
  } cases[] = {
      {"1", 1},  {"9", 9},   {"10", 10}, {"60", 60}, {"86400", 86400}, {"86401", 0}, {"0", 0},
      {"", 0},   {"1.5", 0}, {"5s", 0},  {"+5", 0},  {"-5", 0},        {"2147484", 0},
  };
  for (const auto& c : cases) {
    if (c.seconds != 0) {
      EXPECT_EQ(ParseIntervalSeconds(c.text), c.seconds) << c.text;
    } else {
      EXPECT_NE(ErrorOf([&] { ParseIntervalSeconds(c.text); }).find("--interval \""), std::string::npos) << c.text;
    }
  }
}

TEST(ConfigureValuesTest, HostsMustBeOneLineWithoutBlanksOrPaths) {
  const struct {
    std::string host;
    const char* fault;  // nullptr: accepted
  } cases[] = {
      {"10.0.0.5", nullptr},
      {"server.example", nullptr},
      {"[::1]", nullptr},
      {"\xB7\xFE\xCE\xF1\xC6\xF7", nullptr},  // "服务器" in GBK
      {std::string(254, 'a'), nullptr},
      {std::string(255, 'a'), "255 bytes, more than the 254"},
      {"", "host name is empty"},
      {"a b", "blanks and control characters"},
      {" host", "blanks and control characters"},
      {"host\t", "blanks and control characters"},
      {"host\r", "blanks and control characters"},
      {"ho\nst", "blanks and control characters"},
      {"host\x7F", "blanks and control characters"},
      {"http://host", "without http:// or a path"},
      {"host/api", "without http:// or a path"},
  };
  for (const auto& c : cases) {
    const std::string error = ErrorOf([&] { CheckHost(c.host); });
    if (c.fault == nullptr) {
      EXPECT_EQ(error, "(no error)") << c.host;
    } else {
      EXPECT_EQ(error.rfind("--server: ", 0), 0u) << error;
      EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
  }
}

TEST(ConfigureValuesTest, UnitKeysMustBeOneLineOfAtMost255Bytes) {
  const struct {
    std::string unit;
    const char* fault;  // nullptr: accepted
  } cases[] = {
      {"", nullptr},
      {"ORG-1", nullptr},
      {"Unit with blanks", nullptr},
      {kGbkUnit, nullptr},
      {std::string(255, 'u'), nullptr},
      {std::string(256, 'u'), "256 bytes"},
      {[] { std::string s; for (int i = 0; i < 128; ++i) s += "\xBD\xF0"; return s; }(), "256 bytes"},
      {"ORG\r\n2", "control characters and line breaks"},
      {"ORG\n", "control characters and line breaks"},
      {"\x01", "control characters and line breaks"},
  };
  for (const auto& c : cases) {
    const std::string error = ErrorOf([&] { CheckUnitKey(c.unit); });
    if (c.fault == nullptr) {
      EXPECT_EQ(error, "(no error)") << c.unit;
    } else {
      EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
  }
}

TEST(ConfigureValuesTest, OnlyTextTheCodePageHoldsFitsIt) {
  const platform::CodePage& gbk = platform::SystemCodePage();
  EXPECT_TRUE(FitsCodePage(L"", gbk));
  EXPECT_TRUE(FitsCodePage(L"ORG-1 ?", gbk));
  EXPECT_TRUE(FitsCodePage(L"金山词霸", gbk));
  EXPECT_FALSE(FitsCodePage(L"\u00E4", gbk));       // ä: best-fitted to "a" or replaced
  EXPECT_FALSE(FitsCodePage(L"Unit \uD55C", gbk));  // a Hangul syllable
  EXPECT_FALSE(FitsCodePage(L"\U0001F600", gbk));   // outside the basic plane
}

TEST(ConfigureOptionsTest, DefaultsAndFirstFault) {
  ConfigureOptions options;
  options.server = "10.0.0.5";
  options.port = "8080";
  ConfigureValues values = CheckConfigureOptions(options);
  EXPECT_EQ(values.host, "10.0.0.5");
  EXPECT_EQ(values.port, 8080);
  EXPECT_EQ(values.unitKey, "");
  EXPECT_EQ(values.intervalSeconds, 60);

  options.interval = "0";
  EXPECT_NE(ErrorOf([&] { CheckConfigureOptions(options); }).find("--interval"), std::string::npos);
  options.unit = "A\nB";
  EXPECT_NE(ErrorOf([&] { CheckConfigureOptions(options); }).find("--unit"), std::string::npos);
}

class ConfigureFilesTest : public ::testing::Test {
 protected:
  static ConfigureValues Values() {
    ConfigureValues values;
    values.host = "10.0.0.5";
    values.port = 8080;
    values.unitKey = kGbkUnit;
    values.intervalSeconds = 120;
    return values;
  }
  std::string NetSetup() const { return ReadBytes(folder.PathOf("netSetup.dll")); }
  std::string NetworkSetting() const { return ReadBytes(folder.PathOf("NetworkSetting.dll")); }
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Directory())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  ScratchFolder folder;
};

TEST_F(ConfigureFilesTest, WritesTwoLinesEachEndedByCrLf) {
  WriteConfiguration(folder.Directory(), Values(), MoveOver);
  EXPECT_EQ(NetSetup(), "120\r\n\xBD\xF0\xC9\xBD\r\n");
  EXPECT_EQ(NetworkSetting(), "10.0.0.5\r\n8080\r\n");
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"NetworkSetting.dll", "netSetup.dll"}));
}

TEST_F(ConfigureFilesTest, TheCollectorReadsBackWhatWasWritten) {
  const struct {
    std::string host;
    std::string unit;
    int seconds;
    int milliseconds;  // as the collector reads the interval
  } cases[] = {
      {"10.0.0.5", kGbkUnit, 120, 120000},
      {"server.example", "", 5, 10000},  // the collector raises short intervals to 10 s
      {std::string(254, 'h'), std::string(255, 'u'), 86400, 86400000},  // longest lines still read whole
  };
  for (const auto& c : cases) {
    ConfigureValues values = Values();
    values.host = c.host;
    values.unitKey = c.unit;
    values.intervalSeconds = c.seconds;
    WriteConfiguration(folder.Directory(), values, MoveOver);

    shell::Settings settings;
    shell::LoadConfiguration(folder.PathOf("netSetup.dll"), folder.Directory(), settings);
    EXPECT_EQ(settings.ReportInterval, c.milliseconds);
    EXPECT_EQ(settings.UnitKey, c.unit);
    EXPECT_EQ(settings.ServerHost, c.host);
    EXPECT_EQ(settings.ServerPort, "8080");
    auto tray = shell::ReadNetworkSetting(folder.PathOf("NetworkSetting.dll"));
    ASSERT_TRUE(tray.has_value());
    EXPECT_EQ(tray->host, c.host);
    EXPECT_EQ(tray->port, "8080");
  }
}

TEST_F(ConfigureFilesTest, RunningAgainReplacesTheFiles) {
  folder.Write("netSetup.dll", "30\r\nOLD-UNIT\r\n");
  folder.Write("NetworkSetting.dll", "old.example\r\n81\r\n");
  WriteConfiguration(folder.Directory(), Values(), MoveOver);
  EXPECT_EQ(NetSetup(), "120\r\n\xBD\xF0\xC9\xBD\r\n");
  EXPECT_EQ(NetworkSetting(), "10.0.0.5\r\n8080\r\n");
}

TEST_F(ConfigureFilesTest, AFailedSecondReplaceLeavesBothFilesAsTheyWere) {
  for (const bool existed : {true, false}) {
    std::filesystem::remove(folder.PathOf("netSetup.dll"));
    std::filesystem::remove(folder.PathOf("NetworkSetting.dll"));
    if (existed) {
      folder.Write("netSetup.dll", "30\r\nOLD-UNIT\r\n");
      folder.Write("NetworkSetting.dll", "old.example\r\n81\r\n");
    }
    int moves = 0;
    auto failSecond = [&](const std::string& from, const std::string& to) -> platform::FileResult {
      ++moves;
      if (to.find("NetworkSetting.dll") != std::string::npos) return {5};
      return MoveOver(from, to);
    };
    const std::string error = ErrorOf([&] { WriteConfiguration(folder.Directory(), Values(), failSecond); });
    EXPECT_NE(error.find("NetworkSetting.dll: cannot be replaced (system error 5); nothing was changed"),
              std::string::npos)
        << error;
    EXPECT_EQ(moves, existed ? 3 : 2);  // netSetup.dll moved in, NetworkSetting.dll failed, netSetup.dll back
    if (existed) {
      EXPECT_EQ(NetSetup(), "30\r\nOLD-UNIT\r\n");
      EXPECT_EQ(NetworkSetting(), "old.example\r\n81\r\n");
      EXPECT_EQ(FileNames(), (std::vector<std::string>{"NetworkSetting.dll", "netSetup.dll"}));
    } else {
      EXPECT_EQ(FileNames(), std::vector<std::string>{});
    }
  }
}

TEST_F(ConfigureFilesTest, NothingChangesWhenAFileCannotBeWritten) {
  folder.Write("netSetup.dll", "30\r\nOLD-UNIT\r\n");
  std::filesystem::create_directory(folder.PathOf("NetworkSetting.dll.new"));  // blocks the second file
  const std::string error = ErrorOf([&] { WriteConfiguration(folder.Directory(), Values(), MoveOver); });
  EXPECT_NE(error.find("NetworkSetting.dll.new: cannot be written; nothing was changed"), std::string::npos)
      << error;
  EXPECT_EQ(NetSetup(), "30\r\nOLD-UNIT\r\n");
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"NetworkSetting.dll.new", "netSetup.dll"}));
}

TEST_F(ConfigureFilesTest, RefusesFoldersThatAreMissingOrFilesAndTargetsThatAreFolders) {
  folder.Write("plain", "x");
  EXPECT_NE(ErrorOf([&] { WriteConfiguration(folder.PathOf("missing"), Values(), MoveOver); })
                .find("no such folder"),
            std::string::npos);
  EXPECT_NE(ErrorOf([&] { WriteConfiguration(folder.PathOf("plain"), Values(), MoveOver); })
                .find("not a folder"),
            std::string::npos);
  EXPECT_NE(ErrorOf([&] { WriteConfiguration("", Values(), MoveOver); }).find("empty folder name"),
            std::string::npos);

  folder.Write("netSetup.dll", "30\r\nOLD-UNIT\r\n");
  std::filesystem::create_directory(folder.PathOf("NetworkSetting.dll"));
  EXPECT_NE(ErrorOf([&] { WriteConfiguration(folder.Directory(), Values(), MoveOver); })
                .find("NetworkSetting.dll: not a regular file, not replaced"),
            std::string::npos);
  EXPECT_EQ(NetSetup(), "30\r\nOLD-UNIT\r\n");
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"NetworkSetting.dll", "netSetup.dll", "plain"}));
}

TEST(ConfigureCommandTest, WritesIntoTheProgramFolderUnlessGivenOne) {
  ScratchFolder program, other;
  ConfigureOptions options;
  options.server = "10.0.0.5";
  options.port = "80";
  EXPECT_EQ(ConfigureCommand(options, program.Directory()), program.Directory());
  EXPECT_EQ(ReadBytes(program.PathOf("NetworkSetting.dll")), "10.0.0.5\r\n80\r\n");
  EXPECT_EQ(ReadBytes(program.PathOf("netSetup.dll")), "60\r\n\r\n");

  options.dir = other.Directory();
  options.port = "81";
  EXPECT_EQ(ConfigureCommand(options, program.Directory()), other.Directory());
  EXPECT_EQ(ReadBytes(other.PathOf("NetworkSetting.dll")), "10.0.0.5\r\n81\r\n");
  EXPECT_EQ(ReadBytes(program.PathOf("NetworkSetting.dll")), "10.0.0.5\r\n80\r\n");

  options.dir.reset();
  EXPECT_NE(ErrorOf([&] { ConfigureCommand(options, ""); }).find("name one with --dir"), std::string::npos);
  options.dir = "";
  EXPECT_NE(ErrorOf([&] { ConfigureCommand(options, program.Directory()); }).find("empty folder name"),
            std::string::npos);
}

}  // namespace
}  // namespace quill::tools
