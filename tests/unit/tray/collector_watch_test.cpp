#include "tray/collector_watch.h"

#include <gtest/gtest.h>

#include "tests/unit/tray/tray_fakes.h"

namespace quill::tray {
namespace {

using testing::FixedProcesses;
using testing::RecordingProcessControl;

TEST(CollectorLaunch, QuotesTheProgramDirectoryAndPassesAutoExec) {
  const CollectorLaunch launch = CollectorLaunchFor("C:\\Program Files\\Quill\\");
  EXPECT_EQ(launch.executablePath, "C:\\Program Files\\Quill\\Quillon.exe");
  EXPECT_EQ(launch.commandLine, "\"C:\\Program Files\\Quill\\Quillon.exe\" /AutoExec");

  const CollectorLaunch here = CollectorLaunchFor("");
  EXPECT_EQ(here.executablePath, "Quillon.exe");
  EXPECT_EQ(here.commandLine, "\"Quillon.exe\" /AutoExec");
}

TEST(CollectorWatch, OnlyTheExactNameCountsAsTheCollector) {
  struct Case {
    std::vector<std::string> names;
    bool listed;
  };
  const Case cases[] = {
      {{"[System Process]", "explorer.exe", "Quillon.exe", "Quilltray.exe"}, true},
      {{"Quillon.exe"}, true},  // the first entry counts too
      {{"quillon.exe", "QUILLON.EXE", "Quillon.EXE"}, false},
      {{"Quillon.exe ", "Quillon", "xQuillon.exe", "Quillon.exe.bak"}, false},
      {{}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.names));
    EXPECT_EQ(IsCollectorListed(c.names), c.listed);

    FixedProcesses processes;
    processes.names = c.names;
    RecordingProcessControl control;
    CollectorWatch watch(processes, control, "C:\\Quill\\");
    EXPECT_EQ(watch.OnTick(), c.listed ? WatchAction::AlreadyRunning : WatchAction::Started);
    EXPECT_EQ(control.started.size(), c.listed ? 0u : 1u);
  }
}

TEST(CollectorWatch, StartsAtStartAndAfterEveryTickThatFindsItGone) {
  FixedProcesses processes;
  RecordingProcessControl control;
  CollectorWatch watch(processes, control, "C:\\Quill\\");

  EXPECT_TRUE(watch.StartCollector());
  processes.names = {"Quilltray.exe", "Quillon.exe"};
  EXPECT_EQ(watch.OnTick(), WatchAction::AlreadyRunning);
  processes.names = {"Quilltray.exe"};  // ended by the user
  EXPECT_EQ(watch.OnTick(), WatchAction::Started);
  processes.names = {"Quilltray.exe", "Quillon.exe"};
  EXPECT_EQ(watch.OnTick(), WatchAction::AlreadyRunning);

  ASSERT_EQ(control.started.size(), 2u);
  for (const auto& start : control.started) {
    EXPECT_EQ(start.executablePath, "C:\\Quill\\Quillon.exe");
    EXPECT_EQ(start.commandLine, "\"C:\\Quill\\Quillon.exe\" /AutoExec");
  }
  EXPECT_TRUE(control.terminated.empty());
}

TEST(CollectorWatch, AFailedStartIsTriedAgainAtTheNextTick) {
  FixedProcesses processes;
  RecordingProcessControl control;
  control.startResult = {false, 2};
  CollectorWatch watch(processes, control, "C:\\Quill\\");

  EXPECT_FALSE(watch.StartCollector());
  EXPECT_EQ(watch.OnTick(), WatchAction::StartFailed);
  control.startResult = {true, 0};
  EXPECT_EQ(watch.OnTick(), WatchAction::Started);
  EXPECT_EQ(control.started.size(), 3u);
}

TEST(CollectorWatch, AnUnavailableProcessListStillStartsTheCollector) {
  FixedProcesses processes;
  processes.available = false;
  processes.names = {"Quillon.exe"};  // not reported: the list could not be taken
  RecordingProcessControl control;
  CollectorWatch watch(processes, control, "D:\\");
  EXPECT_EQ(watch.OnTick(), WatchAction::Started);
  ASSERT_EQ(control.started.size(), 1u);
  EXPECT_EQ(control.started[0].commandLine, "\"D:\\Quillon.exe\" /AutoExec");
}

}  // namespace
}  // namespace quill::tray
