// quill-server as the collector and the tray agent meet it: the real program on a free port, driven over HTTP.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>

#include "tests/server/test_server.h"

namespace quill::testing {
namespace {

constexpr const char* kHeartbeat = "/api/Client/Heartbeat";
constexpr const char* kUpload = "/api/Computer/PostData";
constexpr const char* kPasswordCheck = "/api/Password/Check";

TEST(QuillServerHeartbeat, AnswersOneWhenAnInspectionIsDue) {
  struct Case {
    std::vector<std::string> options;
    std::string replies;  // to the heartbeats of keys A, A, B, A, B, in this order
  };
  const Case cases[] = {
      {{}, "10100"},  // once per key is the default
      {{"--inspect", "once"}, "10100"},
      {{"--inspect", "always"}, "11111"},
      {{"--inspect", "never"}, "00000"},
  };
  for (const Case& c : cases) {
    TestServer server(c.options);
    ASSERT_NE(server.Port(), 0);
    std::string replies;
    for (const char* key : {"A", "A", "B", "A", "B"}) replies += server.PostData(kHeartbeat, key);
    EXPECT_EQ(replies, c.replies) << ::testing::PrintToString(c.options);
  }

  // Bodies that carry no terminal key are never told to inspect, whatever the mode.
  TestServer always({"--inspect", "always"});
  for (const char* body : {"A", "data=A", "Data=", "", "Data=\xC0\xAF"}) {
    EXPECT_EQ(always.Post(kHeartbeat, body), "0") << body;
  }
}

TEST(QuillServerUpload, StoresTheTextExactlyAndRefusesWhatItCannotParse) {
  TempFolder folder;
  std::filesystem::path catalog = folder.Path() / "catalog.db";
  // 金山词霸 / 专业版 in GBK, as the catalog keeps them.
  WriteCatalog(catalog, {{"S01", "\xBD\xF0\xC9\xBD\xB4\xCA\xB0\xD4", "\xD7\xA8\xD2\xB5\xB0\xE6"}});
  TestServer server({"--catalog", catalog.string()});
  ASSERT_NE(server.Port(), 0);

  // GBK-origin names arrive as UTF-8; "&", "+", "%" and "=" are not encoded by the sender.
  const std::string text =
      "PC-01 &+%=$192.168.1.5#00-1A-2B-3C-4D-5E^10.0.0.7#AA-BB-CC-DD-EE-FF$"
      "S01^2021-03-04^金山词霸 a+b=c&d%20e^2009^{6F1C}$"
      "S99^^微软拼音输入法^^";
  ASSERT_EQ(server.PostLikeCollector(kUpload, "Data=" + text), "1000");

  nlohmann::json stored = server.Computers();
  ASSERT_TRUE(stored.is_object());
  ASSERT_EQ(stored["computers"].size(), 1u);
  const nlohmann::json& pc = stored["computers"][0];
  EXPECT_EQ(pc["terminalKey"], "PC-01 &+%=");
  EXPECT_TRUE(pc["lastUpload"].is_string());
  EXPECT_EQ(pc["lastHeard"], pc["lastUpload"]);
  EXPECT_TRUE(pc["lastHeartbeat"].is_null());
  EXPECT_EQ(pc["adapters"], nlohmann::json::parse(R"([{"ip": "192.168.1.5", "mac": "00-1A-2B-3C-4D-5E"},
                                                       {"ip": "10.0.0.7", "mac": "AA-BB-CC-DD-EE-FF"}])"));
  ASSERT_EQ(pc["software"].size(), 2u);
  const nlohmann::json& first = pc["software"][0];
  EXPECT_EQ(first["PK_Software"], "S01");
  EXPECT_EQ(first["ModifiedTime"], "2021-03-04");
  EXPECT_EQ(first["ActuralSoftware"], "金山词霸 a+b=c&d%20e");
  EXPECT_EQ(first["Creator"], "2009");
  EXPECT_EQ(first["Remark"], "{6F1C}");
  EXPECT_EQ(first["catalogName"], "金山词霸");
  EXPECT_EQ(first["catalogVersionName"], "专业版");
  const nlohmann::json& second = pc["software"][1];
  EXPECT_EQ(second["ActuralSoftware"], "微软拼音输入法");
  EXPECT_TRUE(second["catalogName"].is_null());  // not in the catalog

  // Nothing of a refused upload is stored: the computer keeps its rows, no new computer appears.
  const std::string refused[] = {
      text,                                         // without the "Data=" prefix
      "Data=PC-01 &+%=$$S01^a^b^c",                 // a row of four columns
      "Data=PC-01 &+%=$$S01^a^b^c^d^e",             // a '^' inside a value
      "Data=PC-01 &+%=$1.2.3.4$",                   // an adapter without MAC
      "Data=PC-01 &+%=$",                           // no analysis section
      "Data=PC-02$$S01^a^\xB9\xA4\xBE\xDF^c^d",     // GBK bytes instead of UTF-8
      "Data=PC-03$$S01^a^b^c^d$S02",                // the second row cut short
  };
  for (const std::string& body : refused) {
    EXPECT_EQ(server.Post(kUpload, body), "1001") << body;
  }
  EXPECT_EQ(server.Computers(), stored);

  // A new upload of the computer replaces its adapters and rows.
  ASSERT_EQ(server.PostData(kUpload, "PC-01 &+%=$$S02^^b^^"), "1000");
  nlohmann::json replaced = server.Computers()["computers"][0];
  EXPECT_TRUE(replaced["adapters"].empty());
  ASSERT_EQ(replaced["software"].size(), 1u);
  EXPECT_EQ(replaced["software"][0]["PK_Software"], "S02");
}

TEST(QuillServerPassword, AnswersOneOnlyForTheDigestOfTheConfiguredPassword) {
  // Reference digests made with md5sum; the tray agent hashes the password as typed in GBK.
  const std::string secret = "5ebe2294ecd0e0f08eab7690d2a6ee69";        // "secret"
  const std::string capitalSecret = "1e6947ac7fb3a9529a9726eb692c8cc5";  // "Secret"
  const std::string chinese = "66c7a4c67dd79b3c3de7fb4950de898a";       // "退出" as GBK bytes CD CB B3 F6
  const std::string empty = "d41d8cd98f00b204e9800998ecf8427e";         // ""
  struct Case {
    std::vector<std::string> options;
    std::string body;
    std::string reply;
  };
  const Case cases[] = {
      {{"--exit-password", "secret"}, "Data=" + secret, "1"},
      {{"--exit-password", "secret"}, "Data=" + capitalSecret, "0"},
      {{"--exit-password", "secret"}, "Data=5EBE2294ECD0E0F08EAB7690D2A6EE69", "0"},  // upper-case hex
      {{"--exit-password", "secret"}, "Data=" + secret + "\n", "0"},
      {{"--exit-password", "secret"}, secret, "0"},  // without the prefix
      {{"--exit-password", "退出"}, "Data=" + chinese, "1"},
      {{}, "Data=" + secret, "0"},  // no exit password configured
      {{}, "Data=" + empty, "0"},
  };
  for (const Case& c : cases) {
    TestServer server(c.options);
    ASSERT_NE(server.Port(), 0);
    EXPECT_EQ(server.Post(kPasswordCheck, c.body), c.reply) << ::testing::PrintToString(c.options) << " " << c.body;
  }
}

TEST(QuillServerRun, LogsEveryRequestKeepsItsDatabaseFileAndStopsCleanly) {
  TempFolder folder;
  std::string db = (folder.Path() / "server.db").string();
  std::string log = (folder.Path() / "requests.log").string();
  {
    TestServer server({"--db", db, "--log", log});
    ASSERT_NE(server.Port(), 0);
    EXPECT_EQ(server.PostData(kHeartbeat, "PC-9"), "1");
    EXPECT_EQ(server.PostData(kUpload, "PC-9$1.2.3.4#00-00-00-00-00-01$S1^^Word^15^"), "1000");
    EXPECT_EQ(server.PostData(kUpload, "PC-9$"), "1001");
    EXPECT_EQ(server.Post("/api/unknown", "Data=x"), "HTTP 404");
    EXPECT_EQ(server.Stop(), 0);
  }

  std::ifstream file(log);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  // Each line is written once its response is out, so requests answered on different threads may log in
  // either order: the request lines are matched as a set.
  auto matches = [](const std::string& line, const std::string& pattern) {
    return std::regex_match(line, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ )" + pattern));
  };
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_TRUE(matches(lines.front(), R"(quill-server listening on 127\.0\.0\.1:\d+)")) << lines.front();
  EXPECT_TRUE(matches(lines.back(), "quill-server stopped")) << lines.back();
  std::vector<std::string> requests = {
      "POST /api/Client/Heartbeat 200 key=PC-9 reply=1",
      "POST /api/Computer/PostData 200 key=PC-9 adapters=1 rows=1 reply=1000",
      "POST /api/Computer/PostData 200 refused: .+ reply=1001",
      "POST /api/unknown 404 .+",
  };
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    auto found = std::find_if(requests.begin(), requests.end(),
                              [&](const std::string& pattern) { return matches(lines[i], pattern); });
    EXPECT_NE(found, requests.end()) << lines[i];
    if (found != requests.end()) requests.erase(found);
  }

  // A second start on the same file shows what the first one received.
  TestServer again({"--db", db});
  nlohmann::json computers = again.Computers()["computers"];
  ASSERT_EQ(computers.size(), 1u);
  EXPECT_EQ(computers[0]["terminalKey"], "PC-9");
  EXPECT_TRUE(computers[0]["lastHeartbeat"].is_string());
  ASSERT_EQ(computers[0]["software"].size(), 1u);
  EXPECT_EQ(computers[0]["software"][0]["ActuralSoftware"], "Word");
}

}  // namespace
}  // namespace quill::testing
