#include "tools/quillctl/stop_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/fake_clock.h"
#include "tools/quillctl/tool_error.h"

namespace quill::tools {
namespace {

// A process list as the system keeps it. A terminated process stays listed for `lingerCalls` more calls, and
// a further termination of it fails as the system's does ("access denied"); an immortal one never goes.
class ProcessTable final : public platform::ProcessControl {
 public:
  struct Entry {
    std::string name;
    int lingerCalls = 0;
    bool immortal = false;
    bool terminated = false;
  };
  std::vector<Entry> entries;
  std::vector<std::string> calls;  // the names asked for, in order

  platform::ProcessResult Start(const std::string&, const std::string&) override { return {false, 2}; }

  platform::ProcessResult TerminateFirst(const std::string& fileName, std::uint32_t exitCode) override {
    calls.push_back(fileName);
    EXPECT_EQ(exitCode, 0u);
    for (Entry& entry : entries) {
      if (entry.terminated && entry.lingerCalls-- <= 0) entry.name.clear();  // gone from the list
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.name.empty(); });
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.name == fileName; });
    if (found == entries.end()) return {false, platform::kProcessNotFound};
    if (found->terminated || found->immortal) return {false, 5};
    found->terminated = true;
    return {true, 0};
  }

  bool Lists(const std::string& name) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& entry) { return entry.name == name && !entry.terminated; });
  }
};

struct StopCase {
  const char* what;
  std::vector<ProcessTable::Entry> running;
  int exitCode;
  bool trayLeft;
  bool collectorLeft;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.what; }

class StopCommandTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopCommandTest, EndsTheTrayThenTheCollector) {
  const StopCase& c = GetParam();
  SCOPED_TRACE(c.what);
  ProcessTable table;
  table.entries = c.running;
  testing::FakeClock clock;

  EXPECT_EQ(StopCommand(table, clock), c.exitCode);

  EXPECT_EQ(table.Lists("Quilltray.exe"), c.trayLeft);
  EXPECT_EQ(table.Lists("Quillon.exe"), c.collectorLeft);
  // Programs whose names differ from ours only in letter case are someone else's.
  const auto foreign = [](const std::string& name) { return name != "Quilltray.exe" && name != "Quillon.exe"; };
  const auto foreignBefore =
      std::count_if(c.running.begin(), c.running.end(), [&](const auto& e) { return foreign(e.name); });
  EXPECT_EQ(std::count_if(table.entries.begin(), table.entries.end(),
                          [&](const auto& e) { return foreign(e.name) && !e.terminated; }),
            foreignBefore);
  // Every tray request comes before the first collector request: a living tray would restart the collector.
  const auto firstCollector = std::find(table.calls.begin(), table.calls.end(), "Quillon.exe");
  ASSERT_NE(firstCollector, table.calls.end());
  EXPECT_TRUE(std::all_of(firstCollector, table.calls.end(), [](const std::string& n) { return n == "Quillon.exe"; }));
  EXPECT_TRUE(
      std::all_of(table.calls.begin(), firstCollector, [](const std::string& n) { return n == "Quilltray.exe"; }));
  // Waiting is bounded: at most about five seconds of pauses per program.
  unsigned waited = 0;
  for (unsigned pause : clock.sleeps) waited += pause;
  EXPECT_LE(waited, 2 * 5000u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StopCommandTest,
    ::testing::Values(StopCase{"nothing runs", {}, kExitOk, false, false},
                      StopCase{"tray and collector", {{"Quillon.exe"}, {"Quilltray.exe"}}, kExitOk, false, false},
                      StopCase{"two of each, slow to go",
                               {{"Quilltray.exe", 3}, {"Quillon.exe", 2}, {"Quilltray.exe", 1}, {"Quillon.exe", 4}},
                               kExitOk,
                               false,
                               false},
                      StopCase{"another program's name in other letter case stays",
                               {{"quillon.exe"}, {"Quillon.exe"}, {"QUILLTRAY.EXE"}},
                               kExitOk,
                               false,
                               false},
                      StopCase{"a tray that cannot be ended: the collector still goes, the command fails",
                               {{"Quilltray.exe", 0, true}, {"Quillon.exe"}},
                               kExitFailure,
                               true,
                               false},
                      StopCase{"a collector that cannot be ended",
                               {{"Quilltray.exe"}, {"Quillon.exe", 0, true}},
                               kExitFailure,
                               false,
                               true}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace quill::tools
