#include "collector/shell/cycle_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fakes.h"
#include "collector/shell/cycle_log_texts.h"
#include "collector/shell/upload_text.h"

namespace quill::shell {
namespace {

using quill::testing::FakeCycleStore;
using quill::testing::Journal;
using quill::testing::RecordingLog;
using quill::testing::ScriptedLink;

Settings ConfiguredSettings() {
  Settings s;
  s.UserName = "Default";
  s.TerminalKey = "PC-KEY";
  s.UnitKey = "UNIT-1";
  s.ServerHost = "127.0.0.1";
  s.ServerPort = "8080";
  s.HeartbeatPath = "api/Client/Heartbeat";
  s.PostDataPath = "api/Computer/PostData";
  return s;
}

class CycleTest : public ::testing::Test {
 protected:
  CycleTest() {
    cycle.KeepUnitKey();
    journal.clear();
  }

  int Count(const std::string& entry) const {
    int n = 0;
    for (const std::string& e : journal) n += e == entry ? 1 : 0;
    return n;
  }

  const platform::CodePage& codePage = platform::SystemCodePage();
  Journal journal;
  Settings settings = ConfiguredSettings();
  RecordingLog log{journal};
  ScriptedLink link{journal};
  FakeCycleStore store{journal};
  std::string adapters = "10.0.0.5#00-11-22-33-44-55";
  std::function<void()> duringCollection;
  CycleController cycle{CycleParts{
      settings, log, link, store, [this] {
        journal.push_back("adapters");
        return adapters;
      },
      [this](const std::string& key, const std::string& unit) {
        journal.push_back("collect:" + key + "/" + unit);
        if (duringCollection) duringCollection();
      },
      [this](unsigned ms) { journal.push_back("sleep:" + std::to_string(ms)); }, codePage}};
};

TEST_F(CycleTest, RunCycleTakesItsStepsInOrder) {
  store.rows = {{"S1", "2024-01-02", "Office 2016", "Creator1", "R1"}};
  cycle.RunCycle();
  const Journal expected = {
      "exec:delete from ST_Units_PC;",
      "exec:delete from ST_Units_SoftwareAnalysis;",
      "exec:delete from ST_Units_SoftwareCheck;",
      "exec:delete from ST_Units_HardwareCheck;",
      "adapters",
      "log:" + LogCollectionStart(codePage),
      "collect:PC-KEY/UNIT-1",
      "sleep:50",
      std::string("query:") + kUploadAnalysisQuery,
      "upload",
  };
  EXPECT_EQ(journal, expected);
  ASSERT_EQ(link.uploads.size(), 1u);
  EXPECT_EQ(link.uploads[0], "PC-KEY$10.0.0.5#00-11-22-33-44-55$S1^2024-01-02^Office 2016^Creator1^R1");
}

TEST_F(CycleTest, TheQueryIsTheAnalysisSelectWithItsTwoTabs) {
  EXPECT_STREQ(kUploadAnalysisQuery,
               "select PK_Software,ModifiedTime,ActuralSoftware,\t\tCreator,Remark from ST_Units_SoftwareAnalysis");
}

TEST_F(CycleTest, UploadTextGrammar) {
  struct Case {
    const char* name;
    std::string adapters;
    TextRows rows;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"no analysis rows end in $", "1.2.3.4#AA-BB-CC-DD-EE-FF", {}, "PC-KEY$1.2.3.4#AA-BB-CC-DD-EE-FF$"},
      {"no adapters", "", {}, "PC-KEY$$"},
      {"two adapters, two rows", "1.1.1.1#A^2.2.2.2#B",
       {{"a", "b", "c", "d", "e"}, {"f", "", "h", "", "j"}},
       "PC-KEY$1.1.1.1#A^2.2.2.2#B$a^b^c^d^e$f^^h^^j"},
      {"separators inside values are not escaped", "x", {{"$", "^", "&+%=", "d", "e"}}, "PC-KEY$x$$^^^&+%=^d^e"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    adapters = c.adapters;
    store.rows = c.rows;
    link.uploads.clear();
    cycle.RunCycle();
    ASSERT_EQ(link.uploads.size(), 1u);
    EXPECT_EQ(link.uploads[0], c.expected);
  }
}

TEST_F(CycleTest, UnitKeyIsRestoredFromTheWindowsCopyAndAdaptersAreComposedEachCycle) {
  settings.UnitKey = "changed meanwhile";
  cycle.RunCycle();
  cycle.RunCycle();
  EXPECT_EQ(settings.UnitKey, "UNIT-1");
  EXPECT_EQ(Count("collect:PC-KEY/UNIT-1"), 2);
  EXPECT_EQ(Count("adapters"), 2);
}

TEST_F(CycleTest, IncompleteUploadSettingsSendNothing) {
  for (std::string Settings::*field : {&Settings::ServerHost, &Settings::ServerPort, &Settings::PostDataPath}) {
    settings = ConfiguredSettings();
    settings.*field = "";
    link.uploads.clear();
    log.records.clear();
    cycle.RunCycle();
    EXPECT_TRUE(link.uploads.empty());
    EXPECT_EQ(log.records, std::vector<std::string>{LogCollectionStart(codePage)});  // the collection itself still ran
  }
}

// An unhealthy store never yields an upload: its empty analysis would read as "no software on this computer".
TEST_F(CycleTest, UnhealthyStoreLogsItsErrorAndSendsNothing) {
  struct Case {
    const char* name;
    int statusBefore;                     // status when the cycle starts
    std::map<std::string, int> failOn;    // failing delete statements
    int statusAfterCollection;            // status the collection leaves (0: unchanged)
    int queryCode;
    int expectedCode;
    bool deletesRun;
  };
  const std::vector<Case> cases = {
      {"error recorded before the cycle", 1, {}, 0, 0, 1, false},
      {"error recorded by the collection", 0, {}, 19, 0, 19, true},
      {"the analysis query fails", 0, {}, 0, 1, 1, true},
      {"first delete fails, later ones succeed", 0, {{"delete from ST_Units_PC;", 5}}, 0, 0, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    log.records.clear();
    link.uploads.clear();
    store.status = c.statusBefore;
    store.failOn = c.failOn;
    store.queryCode = c.queryCode;
    duringCollection = [this, &c] {
      if (c.statusAfterCollection != 0) store.status = c.statusAfterCollection;
    };
    cycle.RunCycle();
    EXPECT_TRUE(link.uploads.empty());
    EXPECT_EQ(Count("upload"), 0);
    EXPECT_EQ(Count("exec:delete from ST_Units_HardwareCheck;"), c.deletesRun ? 1 : 0);
    ASSERT_FALSE(log.records.empty());
    EXPECT_EQ(log.records.back(), LogStoreUnhealthy(codePage, c.expectedCode));
  }
}

TEST_F(CycleTest, EveryDeleteRunsEvenAfterOneFailed) {
  store.failOn = {{"delete from ST_Units_SoftwareAnalysis;", 1}};
  cycle.RunCycle();
  EXPECT_EQ(Count("exec:delete from ST_Units_SoftwareCheck;"), 1);
  EXPECT_EQ(Count("exec:delete from ST_Units_HardwareCheck;"), 1);
}

TEST_F(CycleTest, TimerGates) {
  struct Case {
    const char* name;
    unsigned timer;
    std::string Settings::*cleared;  // null: nothing cleared
    bool heartbeat;
  };
  const std::vector<Case> cases = {
      {"configured, timer 100", 100, nullptr, true},
      {"another timer", 1, nullptr, false},
      {"no user name", 100, &Settings::UserName, false},
      {"no server host", 100, &Settings::ServerHost, false},
      {"no server port", 100, &Settings::ServerPort, false},
      {"no heartbeat path", 100, &Settings::HeartbeatPath, false},
      {"no upload path: the heartbeat still runs", 100, &Settings::PostDataPath, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings = ConfiguredSettings();
    if (c.cleared) settings.*c.cleared = "";
    journal.clear();
    cycle.OnTimer(c.timer);
    EXPECT_EQ(Count("heartbeat:PC-KEY"), c.heartbeat ? 1 : 0);
    EXPECT_EQ(cycle.CycleReady(), 1);
  }
}

TEST_F(CycleTest, OnlyAnInspectionAnswerRunsTheCycle) {
  link.heartbeatAnswers = {false, true, false};
  cycle.OnTimer(kHeartbeatTimerId);
  EXPECT_TRUE(link.uploads.empty());
  cycle.OnTimer(kHeartbeatTimerId);
  EXPECT_EQ(link.uploads.size(), 1u);
  EXPECT_EQ(Count("log:" + LogCollectionStart(codePage)), 1);
  cycle.OnTimer(kHeartbeatTimerId);
  EXPECT_EQ(link.uploads.size(), 1u);
  EXPECT_EQ(Count("heartbeat:PC-KEY"), 3);
}

// Message boxes run nested message loops: a tick that arrives while a heartbeat (and the cycle it started) is
// under way is skipped, and the next tick after it works again.
TEST_F(CycleTest, TicksDoNotReenterARunningHeartbeat) {
  std::vector<int> seen;
  link.heartbeatAnswers = {true, false};
  link.duringHeartbeat = [&] {
    seen.push_back(cycle.CycleReady());
    cycle.OnTimer(kHeartbeatTimerId);
  };
  duringCollection = [&] {
    seen.push_back(cycle.CycleReady());
    cycle.OnTimer(kHeartbeatTimerId);
  };
  cycle.OnTimer(kHeartbeatTimerId);
  EXPECT_EQ(seen, (std::vector<int>{0, 0}));
  EXPECT_EQ(Count("heartbeat:PC-KEY"), 1);
  EXPECT_EQ(link.uploads.size(), 1u);
  EXPECT_EQ(cycle.CycleReady(), 1);

  link.duringHeartbeat = nullptr;
  cycle.OnTimer(kHeartbeatTimerId);
  EXPECT_EQ(Count("heartbeat:PC-KEY"), 2);
}

// The check button runs a cycle without a heartbeat; a nested message loop during it may deliver ticks and
// clicks, which must not start a second cycle over the tables of the running one.
TEST_F(CycleTest, NothingReentersARunningCycle) {
  link.heartbeatAnswers = {true};
  int nested = 0;
  duringCollection = [&] {
    if (nested++ > 0) return;
    cycle.OnTimer(kHeartbeatTimerId);
    cycle.RunCycle();
  };
  cycle.RunCycle();
  EXPECT_EQ(Count("heartbeat:PC-KEY"), 0);
  EXPECT_EQ(Count("exec:delete from ST_Units_PC;"), 1);
  EXPECT_EQ(link.uploads.size(), 1u);

  cycle.OnTimer(kHeartbeatTimerId);  // afterwards ticks work again
  EXPECT_EQ(Count("heartbeat:PC-KEY"), 1);
  EXPECT_EQ(link.uploads.size(), 2u);
}

// Whatever the upload's reply, the cycle is over and the next tick asks again.
TEST_F(CycleTest, UploadRepliesLeaveTheNextTickWorking) {
  for (bool accepted : {true, false}) {
    SCOPED_TRACE(accepted ? "accepted reply" : "other reply or failure");
    link.uploadAccepted = accepted;
    link.heartbeatAnswers = {true, true};
    journal.clear();
    cycle.OnTimer(kHeartbeatTimerId);
    EXPECT_EQ(cycle.CycleReady(), 1);
    cycle.OnTimer(kHeartbeatTimerId);
    EXPECT_EQ(Count("heartbeat:PC-KEY"), 2);
    EXPECT_EQ(Count("upload"), 2);
  }
}

TEST_F(CycleTest, TheCheckButtonsCycleNeedsNoHeartbeat) {
  settings.UserName = "";
  cycle.RunCycle();
  EXPECT_EQ(Count("heartbeat:PC-KEY"), 0);
  EXPECT_EQ(link.uploads.size(), 1u);
}

}  // namespace
}  // namespace quill::shell
