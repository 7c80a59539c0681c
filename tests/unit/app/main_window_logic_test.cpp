#include "collector/shell/main_window_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fakes.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/scratch_folder.h"

namespace quill::shell {
namespace {

using quill::testing::FakeCycleStore;
using quill::testing::Journal;
using quill::testing::ReadBytes;
using quill::testing::RecordingLog;
using quill::testing::RecordingNotifier;
using quill::testing::ScratchFolder;
using quill::testing::ScriptedLink;

using Shown = std::vector<RecordingNotifier::Message>;

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    settings.UserName = "Default";
    settings.UnitKey = "UNIT-1";
    settings.ServerHost = "127.0.0.1";
    settings.ServerPort = "8080";
    settings.PostDataPath = "api/Computer/PostData";
    settings.ReportInterval = 10000;
  }

  int Count(const std::string& entry) const {
    int n = 0;
    for (const std::string& e : journal) n += e == entry ? 1 : 0;
    return n;
  }

  ScratchFolder folder;
  Journal journal;
  Settings settings;
  RecordingLog log{journal};
  RecordingNotifier notifier;
  ScriptedLink link{journal};
  FakeCycleStore store{journal};
  std::string composedKey = "COMPOSED-KEY";
  bool storeStarts = true;
  CycleController cycle{CycleParts{
      settings, log, link, store, [] { return std::string(); },
      [this](const std::string& key, const std::string& unit) { journal.push_back("collect:" + key + "/" + unit); },
      [](unsigned) {}, platform::SystemCodePage()}};
  MainWindowLogic window{MainWindowParts{settings, log, notifier, cycle, store,
                                         [this] {
                                           journal.push_back("compose");
                                           return composedKey;
                                         },
                                         [this] {
                                           journal.push_back("start store");
                                           return storeStarts;
                                         },
                                         folder.PathOf("softwareTool.lic")}};
};

TEST_F(MainWindowTest, AKnownKeyIsLoggedThenTheStoreStartsAndTheTimerMayRun) {
  settings.TerminalKey = "SITE-KEY";
  EXPECT_EQ(window.Initialise(true), InitOutcome::kStartTimer);
  EXPECT_EQ(journal, (Journal{"log:SITE-KEY", "start store"}));
  EXPECT_TRUE(notifier.messages.empty());
  EXPECT_EQ(window.TimerPeriod(), 10000u);

  // The window's copy of the unit key is what later cycles use.
  settings.UnitKey = "OTHER";
  cycle.RunCycle();
  EXPECT_EQ(Count("collect:SITE-KEY/UNIT-1"), 1);
}

TEST_F(MainWindowTest, WithoutComNothingElseHappens) {
  EXPECT_EQ(window.Initialise(false), InitOutcome::kQuit);
  EXPECT_EQ(notifier.messages, (Shown{{L"不能采集软件信息！", L"软件清查工具"}}));
  EXPECT_TRUE(journal.empty());
}

TEST_F(MainWindowTest, AnUnrecognisableComputerEndsTheProgram) {
  composedKey = "";
  folder.Write("softwareTool.lic", "\r\nA-1\r\nUser\r\nDept\r\nBrand\r\nType\r\n");
  EXPECT_EQ(window.Initialise(true), InitOutcome::kQuit);
  EXPECT_EQ(notifier.messages, (Shown{{L"不可识别的计算机终端！系统退出。", L"zuvedi"}}));
  EXPECT_EQ(journal, (Journal{"compose"}));
  EXPECT_EQ(ReadBytes(folder.PathOf("softwareTool.lic")), "\r\nA-1\r\nUser\r\nDept\r\nBrand\r\nType\r\n");
}

TEST_F(MainWindowTest, AComposedKeyIsStoredLoggedAndWrittenKeepingTheSitesLines) {
  folder.Write("softwareTool.lic", "\r\nA-1\r\nUser\r\nDept\r\nBrand\r\nType\r\n");
  EXPECT_EQ(window.Initialise(true), InitOutcome::kStartTimer);
  EXPECT_EQ(settings.TerminalKey, "COMPOSED-KEY");
  EXPECT_EQ(journal, (Journal{"compose", "log:COMPOSED-KEY", "start store"}));
  EXPECT_EQ(ReadBytes(folder.PathOf("softwareTool.lic")),
            "COMPOSED-KEY\r\nA-1\r\nUser\r\nDept\r\nBrand\r\nType\r\n");
}

TEST_F(MainWindowTest, WithoutTerminalFileTheKeyAloneIsWritten) {
  EXPECT_EQ(window.Initialise(true), InitOutcome::kStartTimer);
  EXPECT_EQ(ReadBytes(folder.PathOf("softwareTool.lic")), "COMPOSED-KEY");
}

TEST_F(MainWindowTest, AStoreThatDoesNotStartEndsTheProgramWithItsOwnMessageOnly) {
  settings.TerminalKey = "SITE-KEY";
  storeStarts = false;
  EXPECT_EQ(window.Initialise(true), InitOutcome::kQuit);
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(MainWindowTest, ReportButtonComplainsOnlyAboutIncompleteServerSettings) {
  struct Case {
    std::string Settings::*cleared;
    bool message;
  };
  const std::vector<Case> cases = {
      {nullptr, false},
      {&Settings::ServerHost, true},
      {&Settings::ServerPort, true},
      {&Settings::PostDataPath, true},
      {&Settings::HeartbeatPath, false},
  };
  const Settings configured = settings;
  for (const Case& c : cases) {
    settings = configured;
    if (c.cleared) settings.*c.cleared = "";
    notifier.messages.clear();
    window.OnReportButton();
    const Shown expected = c.message ? Shown{{L"无网络配置数据！", L"daderudu"}} : Shown{};
    EXPECT_EQ(notifier.messages, expected);
  }
}

TEST_F(MainWindowTest, CloseClosesTheStore) {
  window.OnClose();
  EXPECT_TRUE(store.closed);
}

}  // namespace
}  // namespace quill::shell
