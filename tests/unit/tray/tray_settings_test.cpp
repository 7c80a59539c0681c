#include "tray/tray_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/scratch_folder.h"

namespace quill::tray {
namespace {

using quill::testing::ScratchFolder;

TEST(TraySettings, HostAndPortComeFromTheCollectorsSettingsFile) {
  struct Case {
    const char* name;
    std::optional<std::string> file;  // NetworkSetting.dll's bytes; none: no file
    TraySettings expected;
    bool complete;
  };
  const Case cases[] = {
      {"host and port", "mgmt.example\r\n8081\r\n", {"mgmt.example", "8081", "api/Password/Check"}, true},
      {"no file", std::nullopt, {"", "", ""}, false},
      {"no port line", "10.0.0.9\n", {"10.0.0.9", "", "api/Password/Check"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    if (c.file) folder.Write("NetworkSetting.dll", *c.file);
    const TraySettings settings = LoadTraySettings(folder.Directory());
    EXPECT_EQ(settings.serverHost, c.expected.serverHost);
    EXPECT_EQ(settings.serverPort, c.expected.serverPort);
    EXPECT_EQ(settings.passwordCheckPath, c.expected.passwordCheckPath);
    EXPECT_EQ(settings.Complete(), c.complete);
  }
}

TEST(TraySettings, TheCheckUrlJoinsHostPortAndPath) {
  EXPECT_EQ((TraySettings{"mgmt.example", "8081", kPasswordCheckPath}).PasswordCheckUrl(),
            "http://mgmt.example:8081/api/Password/Check");
}

}  // namespace
}  // namespace quill::tray
