// quillctl inventory of a registry export: it runs without the collector's pauses, counts its progress only
// through the writer it is given, and lists the rows on its output.
#include "tools/quillctl/inventory_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "collector/store/work_db.h"
#include "tests/support/fake_clock.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/scratch_folder.h"

namespace quill::tools {
namespace {

constexpr char kExport[] =
    "Windows Registry Editor Version 5.00\r\n\r\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\P1]\r\n"
    "\"DisplayName\"=\"App A\"\r\n\"DisplayVersion\"=\"1.0\"\r\n\"InstallDate\"=\"20200101\"\r\n\r\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\P2]\r\n"
    "\"DisplayName\"=\"App B\"\r\n\"DisplayVersion\"=\"2.0\"\r\n\"InstallDate\"=\"20200202\"\r\n\r\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\P3]\r\n"
    "\"DisplayName\"=\"App C\"\r\n\"DisplayVersion\"=\"3.0\"\r\n\"InstallDate\"=\"20200303\"\r\n";

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

struct WorkDbCloser {
  ~WorkDbCloser() { store::CloseWorkDb(); }
};

std::string ReadAll(std::FILE* file) {
  std::rewind(file);
  std::string bytes;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) bytes.push_back(static_cast<char>(c));
  return bytes;
}

TEST(InventoryCommandTest, AnExportIsListedWithoutPausesAndWithItsProgressApart) {
  testing::ScratchFolder folder;
  InventoryOptions options;
  options.registryPath = folder.Write("machine.reg", kExport);
  options.unitKey = "U1";
  options.computerKey = "PC1";
  options.tsv = true;
  testing::FakeClock clock;
  testing::RecordingNotifier notifier;
  std::unique_ptr<std::FILE, FileCloser> out(std::tmpfile());
  ASSERT_TRUE(out);
  std::string progress;
  WorkDbCloser closeStore;

  const int exitCode = InventoryCommand(
      options, notifier, {clock, out.get(), [&progress](const std::string& text) { progress += text; }, 2});

  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(clock.sleeps.empty()) << clock.sleeps.size() << " pauses reached the clock";
  EXPECT_EQ(progress, "\rcollected 2 items...\rcollected 3 items   \n");
  const std::string listing = ReadAll(out.get());
  for (const char* row : {"\tU1\tPC1\tApp A\t1.0\t20200101\t", "\tU1\tPC1\tApp B\t2.0\t20200202\t",
                          "\tU1\tPC1\tApp C\t3.0\t20200303\t"}) {
    EXPECT_NE(listing.find(row), std::string::npos) << row << " in\n" << listing;
  }
  EXPECT_EQ(listing.find("collected"), std::string::npos);
  EXPECT_TRUE(notifier.messages.empty());
}

}  // namespace
}  // namespace quill::tools
