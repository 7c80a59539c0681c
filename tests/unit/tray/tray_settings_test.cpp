#include "tray/tray_settings.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace quill::tray {
namespace {

using quill::testing::ScratchFolder;

TEST(TraySettings, ReadsHostAndPortFromTheCollectorsSettingsFile) {
  ScratchFolder folder;
  folder.Write("NetworkSetting.dll", "mgmt.example\r\n8081\r\n");
  const TraySettings settings = LoadTraySettings(folder.Directory());
  EXPECT_EQ(settings.serverHost, "mgmt.example");
  EXPECT_EQ(settings.serverPort, "8081");
  EXPECT_EQ(settings.passwordCheckPath, "api/Password/Check");
  EXPECT_TRUE(settings.Complete());
  EXPECT_EQ(settings.PasswordCheckUrl(), "http://mgmt.example:8081/api/Password/Check");
}

TEST(TraySettings, AMissingFileLeavesEverythingEmpty) {
  ScratchFolder folder;
  const TraySettings settings = LoadTraySettings(folder.Directory());
  EXPECT_EQ(settings.serverHost, "");
  EXPECT_EQ(settings.serverPort, "");
  EXPECT_EQ(settings.passwordCheckPath, "");
  EXPECT_FALSE(settings.Complete());
}

TEST(TraySettings, AFileWithoutPortIsIncomplete) {
  ScratchFolder folder;
  folder.Write("NetworkSetting.dll", "10.0.0.9\n");
  const TraySettings settings = LoadTraySettings(folder.Directory());
  EXPECT_EQ(settings.serverHost, "10.0.0.9");
  EXPECT_EQ(settings.serverPort, "");
  EXPECT_EQ(settings.passwordCheckPath, "api/Password/Check");
  EXPECT_FALSE(settings.Complete());
}

}  // namespace
}  // namespace quill::tray
