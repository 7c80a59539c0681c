#include "collector/shell/terminal_info_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collector/shell/config_loader.h"
#include "tests/support/scratch_folder.h"

namespace quill::shell {
namespace {

using quill::testing::ReadBytes;
using quill::testing::ScratchFolder;

TEST(TerminalInfoFile, ComposedKeyGoesIntoLineOne) {
  struct Case {
    const char* name;
    std::string present;
    std::string expected;
  };
  const std::string site = "A-0042\r\n\xD5\xC5\xC8\xFD\r\n\xB2\xC6\xCE\xF1\r\nBrand\r\nType\r\n";  // GBK names
  const std::vector<Case> cases = {
      {"no file", "", "KEY"},
      {"only an empty line (CR LF)", "\r\n", "KEY"},
      {"only an empty line (LF)", "\n", "KEY"},
      {"empty lines only", "\r\n\r\n\r\n\r\n\r\n\r\n", "KEY"},
      {"site lines 2 to 6 are kept", "\r\n" + site, "KEY\r\n" + site},
      {"LF file keeps its line ends", "\nA\nB\n", "KEY\nA\nB\n"},
      {"lines without a final line end", "\r\nA\r\nB", "KEY\r\nA\r\nB"},
      {"a line beginning with NUL reads empty", std::string("\0x\r\nA\r\n", 7), "KEY\r\nA\r\n"},
      {"fewer than six lines", "\r\n\r\nUser\r\n", "KEY\r\n\r\nUser\r\n"},
      {"a site's key is never replaced", "SITE\r\nA\r\n", "SITE\r\nA\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TerminalInfoWithKey(c.present, "KEY"), c.expected);
  }
}

TEST(TerminalInfoFile, TheWrittenFileReadsBackWithTheSitesValues) {
  ScratchFolder folder;
  folder.Write("netSetup.dll", "30\r\nUNIT\r\n");
  const std::string lic = folder.Write("softwareTool.lic", "\r\nA-1\r\n\r\nDept\r\nBrand\r\nType\r\n");
  ASSERT_TRUE(WriteTerminalKey(lic, "KEY-1"));
  EXPECT_EQ(ReadBytes(lic), "KEY-1\r\nA-1\r\n\r\nDept\r\nBrand\r\nType\r\n");

  Settings settings;
  LoadConfiguration(folder.PathOf("netSetup.dll"), folder.Directory(), settings);
  EXPECT_EQ(settings.TerminalKey, "KEY-1");
  EXPECT_EQ(settings.AssetNumber, "A-1");
  EXPECT_EQ(settings.UserName, "Default");
  EXPECT_EQ(settings.Department, "Dept");
  EXPECT_EQ(settings.ComputerBrand, "Brand");
  EXPECT_EQ(settings.ComputerType, "Type");
}

TEST(TerminalInfoFile, AMissingFileIsCreatedHoldingTheKeyAlone) {
  ScratchFolder folder;
  ASSERT_TRUE(WriteTerminalKey(folder.PathOf("softwareTool.lic"), "KEY-2"));
  EXPECT_EQ(ReadBytes(folder.PathOf("softwareTool.lic")), "KEY-2");
}

TEST(TerminalInfoFile, AnUnwritablePlaceIsReported) {
  ScratchFolder folder;
  EXPECT_FALSE(WriteTerminalKey(folder.PathOf("no-such-folder/softwareTool.lic"), "KEY"));
}

}  // namespace
}  // namespace quill::shell
