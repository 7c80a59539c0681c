#include "collector/shell/startup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app_fakes.h"
#include "collector/shell/run_switch.h"
#include "tests/support/fake_temp_files.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/scratch_folder.h"

namespace quill::shell {
namespace {

using quill::testing::FakeTempFiles;
using quill::testing::ReadBytes;
using quill::testing::RecordingNotifier;
using quill::testing::ScratchFolder;

TEST(RunSwitch, FirstArgumentDecides) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<int> runMode;
  };
  const std::vector<Case> cases = {
      {{}, std::nullopt},
      {{"/AutoExec"}, 0},
      {{"/autoexec"}, 0},
      {{"/AUTOEXEC"}, 0},
      {{"/SetupInfo"}, 1},
      {{"/setupINFO"}, 1},
      {{"/AutoExec", "/SetupInfo"}, 0},  // a second argument is ignored
      {{"/SetupInfo", "whatever"}, 1},
      {{"AutoExec"}, std::nullopt},
      {{"/AutoExec "}, std::nullopt},
      {{"-AutoExec"}, std::nullopt},
      {{"/Auto"}, std::nullopt},
      {{""}, std::nullopt},
      {{"whatever", "/AutoExec"}, std::nullopt},
      {{"/\xC1utoExec"}, std::nullopt},  // a GBK lead byte is no letter
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.arguments) shown += "[" + a + "]";
    EXPECT_EQ(RunModeFromArguments(c.arguments), c.runMode) << shown;
  }
}

class StartupTest : public ::testing::Test {
 protected:
  StartupDecision Run(const std::vector<std::string>& arguments) {
    StartupSequence startup(settings, notifier, tempFiles, [this] {
      ++claims;
      return claimSucceeds;
    });
    return startup.Run(folder.Directory(), arguments);
  }
  void WriteMarker() { folder.Write("Quillbase.Dll", "encrypted"); }

  ScratchFolder folder;
  FakeTempFiles tempFiles;
  Settings settings;
  RecordingNotifier notifier;
  bool claimSucceeds = true;
  int claims = 0;
};

TEST_F(StartupTest, ASecondInstanceEndsSilentlyWhateverItWasGiven) {
  WriteMarker();
  claimSucceeds = false;
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"/AutoExec"},
                                                    std::vector<std::string>{}}) {
    const StartupDecision decision = Run(arguments);
    EXPECT_EQ(decision.outcome, StartupOutcome::kEndSilently);
    EXPECT_EQ(decision.exitCode, 0);
  }
  EXPECT_TRUE(notifier.messages.empty());
  EXPECT_TRUE(settings.LogFilePath.empty());
}

TEST_F(StartupTest, AMissingOrUnknownSwitchEndsSilentlyBeforeTheMarkerCheck) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, std::vector<std::string>{"/Install"}}) {
    const StartupDecision decision = Run(arguments);
    EXPECT_EQ(decision.outcome, StartupOutcome::kEndSilently);
    EXPECT_EQ(decision.exitCode, 0);
  }
  EXPECT_EQ(claims, 2);  // the instance was claimed first
  EXPECT_TRUE(notifier.messages.empty());
  EXPECT_TRUE(settings.LogFilePath.empty());
}

TEST_F(StartupTest, AMissingDatabaseFileIsToldAndEndsTheProgram) {
  folder.Write("netSetup.dll", "30\r\nUNIT\r\n");
  const StartupDecision decision = Run({"/AutoExec"});
  EXPECT_EQ(decision.outcome, StartupOutcome::kEndAfterMessage);
  EXPECT_EQ(decision.exitCode, 0);
  const RecordingNotifier::Message expected{L"系统文件缺失！工具无法正常运行", L"软件检查工具"};
  EXPECT_EQ(notifier.messages, std::vector<RecordingNotifier::Message>{expected});
  EXPECT_TRUE(settings.LogFilePath.empty());
  EXPECT_TRUE(settings.UnitKey.empty());  // configuration not read
}

TEST_F(StartupTest, AFolderNamedLikeTheDatabaseFileIsNoFile) {
  std::filesystem::create_directory(folder.PathOf("Quillbase.Dll"));
  EXPECT_EQ(Run({"/AutoExec"}).outcome, StartupOutcome::kEndAfterMessage);
}

TEST_F(StartupTest, CompleteStartCreatesTheLogFileAndLoadsTheConfiguration) {
  WriteMarker();
  folder.Write("netSetup.dll", "5\r\nUNIT-7\r\n");
  folder.Write("softwareTool.lic", "KEY\r\nA\r\nUser\r\nD\r\nB\r\nT\r\n");
  folder.Write("NetworkSetting.dll", "127.0.0.1\r\n8080\r\n");
  tempFiles.nextName = folder.Write("Log_1.tmp", "left over from before");

  const StartupDecision decision = Run({"/SetupInfo"});
  EXPECT_EQ(decision.outcome, StartupOutcome::kCreateMainWindow);
  EXPECT_TRUE(notifier.messages.empty());
  EXPECT_EQ(settings.RunMode, 1);
  EXPECT_EQ(settings.MarkerFilePath, folder.Directory() + "Quillbase.Dll");
  EXPECT_EQ(settings.LogFilePath, tempFiles.nextName);
  EXPECT_EQ(ReadBytes(settings.LogFilePath), "");  // emptied for this run
  EXPECT_EQ(settings.ReportInterval, 10000);
  EXPECT_EQ(settings.UnitKey, "UNIT-7");
  EXPECT_EQ(settings.TerminalKey, "KEY");
  EXPECT_EQ(settings.ServerHost, "127.0.0.1");
  EXPECT_EQ(settings.HeartbeatPath, "api/Client/Heartbeat");
}

TEST_F(StartupTest, WithoutALogFileTheRunGoesOn) {
  WriteMarker();
  tempFiles.failCreate = true;
  EXPECT_EQ(Run({"/AutoExec"}).outcome, StartupOutcome::kCreateMainWindow);
  EXPECT_EQ(settings.RunMode, 0);
  EXPECT_TRUE(settings.LogFilePath.empty());
}

}  // namespace
}  // namespace quill::shell
