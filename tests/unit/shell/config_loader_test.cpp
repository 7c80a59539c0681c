#include "collector/shell/config_loader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/scratch_folder.h"

namespace quill::shell {
namespace {

using quill::testing::ScratchFolder;

// All fields of the settings in one comparable value.
std::string Describe(const Settings& s) {
  std::string out = "RunMode=" + std::to_string(s.RunMode) + " ReportInterval=" + std::to_string(s.ReportInterval);
  auto field = [&out](const char* name, const std::string& value) {
    out += std::string("\n") + name + "=[" + value + "]";
  };
  field("UnitKey", s.UnitKey);
  field("TerminalKey", s.TerminalKey);
  field("AssetNumber", s.AssetNumber);
  field("UserName", s.UserName);
  field("Department", s.Department);
  field("ComputerBrand", s.ComputerBrand);
  field("ComputerType", s.ComputerType);
  field("ServerHost", s.ServerHost);
  field("ServerPort", s.ServerPort);
  field("PostDataPath", s.PostDataPath);
  field("HeartbeatPath", s.HeartbeatPath);
  field("LogFilePath", s.LogFilePath);
  field("MarkerFilePath", s.MarkerFilePath);
  return out;
}

class ConfigLoaderTest : public ::testing::Test {
 protected:
  Settings Load() {
    Settings settings;
    LoadConfiguration(folder.PathOf("netSetup.dll"), folder.Directory(), settings);
    return settings;
  }

  ScratchFolder folder;
};

TEST_F(ConfigLoaderTest, WithoutNetSetupNothingIsReadAndTheIntervalStaysUnconverted) {
  folder.Write("softwareTool.lic", "KEY\r\nA1\r\nUser\r\nDept\r\nBrand\r\nType\r\n");
  folder.Write("NetworkSetting.dll", "10.0.0.1\r\n8080\r\n");
  Settings settings = Load();
  EXPECT_EQ(Describe(settings), Describe(Settings{}));
  EXPECT_EQ(settings.ReportInterval, 60);
  EXPECT_EQ(settings.UserName, "");
}

TEST_F(ConfigLoaderTest, ReadsAllThreeFiles) {
  folder.Write("netSetup.dll", "30\r\nUNIT-01\r\nignored\r\n");
  folder.Write("softwareTool.lic", "PC-KEY\r\nA-0042\r\nUser\r\nDept\r\nBrand\r\nType\r\n");
  folder.Write("NetworkSetting.dll", "server.example\r\n8080\r\n");
  Settings expected;
  expected.ReportInterval = 30000;
  expected.UnitKey = "UNIT-01";
  expected.PostDataPath = "api/Computer/PostData";
  expected.HeartbeatPath = "api/Client/Heartbeat";
  expected.TerminalKey = "PC-KEY";
  expected.AssetNumber = "A-0042";
  expected.UserName = "User";
  expected.Department = "Dept";
  expected.ComputerBrand = "Brand";
  expected.ComputerType = "Type";
  expected.ServerHost = "server.example";
  expected.ServerPort = "8080";
  EXPECT_EQ(Describe(Load()), Describe(expected));
}

TEST_F(ConfigLoaderTest, LineEndsMakeNoDifference) {
  const char* lic = "K\n\nU\nD\nB\nT";  // second line (asset number) empty
  const char* net = "h\n81";
  auto withEnds = [](std::string text, const std::string& end) {
    std::string out;
    for (char c : text) out += c == '\n' ? end : std::string(1, c);
    return out;
  };
  std::string first;
  for (const std::string end : {"\n", "\r\n"}) {
    folder.Write("netSetup.dll", withEnds("15\nUNIT", end));
    folder.Write("softwareTool.lic", withEnds(lic, end));
    folder.Write("NetworkSetting.dll", withEnds(net, end));
    Settings settings = Load();
    EXPECT_EQ(settings.ReportInterval, 15000);
    EXPECT_EQ(settings.UnitKey, "UNIT");
    EXPECT_EQ(settings.AssetNumber, "");
    EXPECT_EQ(settings.ComputerType, "T");
    EXPECT_EQ(settings.ServerPort, "81");
    if (first.empty()) first = Describe(settings);
    EXPECT_EQ(Describe(settings), first) << "line end " << (end.size() == 2 ? "CR LF" : "LF");
  }
}

struct NetSetupCase {
  const char* name;
  std::string bytes;
  int interval;
  std::string unitKey;
};
void PrintTo(const NetSetupCase& c, std::ostream* os) { *os << c.name; }

class NetSetupTest : public ::testing::TestWithParam<NetSetupCase> {};

TEST_P(NetSetupTest, IntervalAndUnitKey) {
  ScratchFolder folder;
  folder.Write("netSetup.dll", GetParam().bytes);
  Settings settings;
  LoadConfiguration(folder.PathOf("netSetup.dll"), folder.Directory(), settings);
  EXPECT_EQ(settings.ReportInterval, GetParam().interval);
  EXPECT_EQ(settings.UnitKey, GetParam().unitKey);
  EXPECT_EQ(settings.PostDataPath, "api/Computer/PostData");
  EXPECT_EQ(settings.HeartbeatPath, "api/Client/Heartbeat");
}

INSTANTIATE_TEST_SUITE_P(Files, NetSetupTest,
                         ::testing::Values(NetSetupCase{"Five", "5\nU", 10000, "U"},
                                           NetSetupCase{"Minutes", "120\r\nU\r\n", 120000, "U"},
                                           NetSetupCase{"EmptyFirstLine", "\r\nU\r\n", 60000, "U"},
                                           NetSetupCase{"EmptyFile", "", 60000, ""},
                                           NetSetupCase{"NotANumber", "abc\nU", 10000, "U"},
                                           NetSetupCase{"BeyondInt", "3000000\r\nU", 0x7FFFFFFF, "U"},
                                           NetSetupCase{"ElevenDigits", "99999999999\nU", 0x7FFFFFFF, "U"},
                                           NetSetupCase{"LongUnitKeyCut", "60\n" + std::string(300, 'k') + "\n", 60000,
                                                        std::string(255, 'k')}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TerminalInfoCase {
  const char* name;
  std::string bytes;
  // TerminalKey, AssetNumber, UserName, Department, ComputerBrand, ComputerType
  std::string fields[6];
};
void PrintTo(const TerminalInfoCase& c, std::ostream* os) { *os << c.name; }

class TerminalInfoTest : public ::testing::TestWithParam<TerminalInfoCase> {};

TEST_P(TerminalInfoTest, SixLines) {
  ScratchFolder folder;
  folder.Write("netSetup.dll", "60\r\nU\r\n");
  folder.Write("softwareTool.lic", GetParam().bytes);
  Settings settings;
  LoadConfiguration(folder.PathOf("netSetup.dll"), folder.Directory(), settings);
  const auto& f = GetParam().fields;
  EXPECT_EQ(settings.TerminalKey, f[0]);
  EXPECT_EQ(settings.AssetNumber, f[1]);
  EXPECT_EQ(settings.UserName, f[2]);
  EXPECT_EQ(settings.Department, f[3]);
  EXPECT_EQ(settings.ComputerBrand, f[4]);
  EXPECT_EQ(settings.ComputerType, f[5]);
}

const std::string k255(255, 'x');

INSTANTIATE_TEST_SUITE_P(
    Files, TerminalInfoTest,
    ::testing::Values(
        TerminalInfoCase{"TwoLines", "KEY\r\nA1\r\n", {"KEY", "A1", "Default", "", "", ""}},
        TerminalInfoCase{"KeyAloneWithoutLineEnd", "KEY", {"KEY", "", "Default", "", "", ""}},
        TerminalInfoCase{"EmptyFile", "", {"", "", "Default", "", "", ""}},
        TerminalInfoCase{"EmptyThirdLine", "K\r\nA\r\n\r\nD\r\nB\r\nT\r\n", {"K", "A", "Default", "D", "B", "T"}},
        TerminalInfoCase{"LongFirstLineShiftsTheRest",
                         k255 + "tail\r\nA\r\nU\r\nD\r\nB\r\nT\r\n",
                         {k255, "tail", "A", "U", "D", "B"}},
        // GBK: 张三, 部门 with a trail byte 0x5C, 联想, 台式机
        TerminalInfoCase{
            "GbkBytesUnchanged",
            "K\r\nA\r\n\xD5\xC5\xC8\xFD\r\n\xB2\xBF\x5C\xC3\xC5\r\n\xC1\xAA\xCF\xEB\r\n\xCC\xA8\xCA\xBD\xBB\xFA\r\n",
            {"K", "A", "\xD5\xC5\xC8\xFD", "\xB2\xBF\x5C\xC3\xC5", "\xC1\xAA\xCF\xEB", "\xCC\xA8\xCA\xBD\xBB\xFA"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigLoaderTest, MissingTerminalInfoAndServerFilesLeaveDefaults) {
  folder.Write("netSetup.dll", "60\r\nU\r\n");
  Settings settings;
  settings.TerminalKey = "stale";
  settings.AssetNumber = "stale";
  settings.ComputerType = "stale";
  LoadConfiguration(folder.PathOf("netSetup.dll"), folder.Directory(), settings);
  EXPECT_EQ(settings.TerminalKey, "");
  EXPECT_EQ(settings.AssetNumber, "");
  EXPECT_EQ(settings.UserName, "Default");
  EXPECT_EQ(settings.ComputerType, "");
  EXPECT_EQ(settings.ServerHost, "");
  EXPECT_EQ(settings.ServerPort, "");
  EXPECT_EQ(settings.PostDataPath, "api/Computer/PostData");
}

TEST_F(ConfigLoaderTest, NetworkSettingAlone) {
  EXPECT_FALSE(ReadNetworkSetting(folder.PathOf("NetworkSetting.dll")).has_value());

  const struct {
    std::string bytes, host, port;
  } cases[] = {
      {"192.168.1.10\r\n8088\r\n", "192.168.1.10", "8088"},
      {"server\n80", "server", "80"},
      {"server", "server", ""},
      {"", "", ""},
      // Old editors end the file with Ctrl-Z, which text-mode reading takes as its end.
      {"server\r\n8080\x1A", "server", "8080"},
      {"server\r\n8080\r\n\x1A", "server", "8080"},
  };
  for (const auto& c : cases) {
    auto address = ReadNetworkSetting(folder.Write("NetworkSetting.dll", c.bytes));
    ASSERT_TRUE(address.has_value()) << c.bytes;
    EXPECT_EQ(address->host, c.host);
    EXPECT_EQ(address->port, c.port);
  }
}

}  // namespace
}  // namespace quill::shell
