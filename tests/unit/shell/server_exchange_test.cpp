#include "collector/shell/server_exchange.h"

#include <gtest/gtest.h>

#include "tests/support/recording_log_writer.h"
#include "tests/support/scripted_http_client.h"
#include "tests/unit/shell/exchange_texts.h"

namespace quill::shell {
namespace {

using platform::HttpStage;
using quill::testing::RecordingLogWriter;
using quill::testing::ScriptedHttpClient;
using namespace quill::shell::testing;
using Lines = std::vector<std::string>;

class ServerExchangeTest : public ::testing::Test {
 protected:
  ScriptedHttpClient http;
  RecordingLogWriter log;
  ServerExchange exchange{http, platform::SystemCodePage(), log, "192.168.0.9", "8088",
                          "api/Client/Heartbeat", "api/Computer/PostData"};
};

TEST_F(ServerExchangeTest, HeartbeatPostsTheTerminalKey) {
  http.script.push_back(ScriptedHttpClient::Answer(200, "1"));
  EXPECT_TRUE(exchange.Heartbeat("PC-" + kZhongGbk + "&1"));
  ASSERT_EQ(http.requests.size(), 1u);
  const auto& sent = http.requests[0];
  EXPECT_EQ(sent.agent, "Quillon");
  EXPECT_EQ(sent.host, "192.168.0.9");
  EXPECT_EQ(sent.port, 8088);
  EXPECT_EQ(sent.objectPath, "/api/Client/Heartbeat");
  EXPECT_EQ(sent.headerLine, kHeaderLine);
  EXPECT_EQ(sent.body, "Data=PC-" + kZhongUtf8 + "&1");
  EXPECT_EQ(log.lines, (Lines{kHeartbeatStart, "192.168.0.9:8088", "1:" + kSuccess}));
}

TEST_F(ServerExchangeTest, OnlyTheReplyOneAsksForACycle) {
  const struct {
    const char* reply;
    bool due;
  } cases[] = {{"1", true}, {"0", false}, {"2", false}, {"3", false}, {"1 ", false},
               {"01", false}, {" 1", false}, {"1\r\n", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("reply '") + c.reply + "'");
    log.lines.clear();
    http.script.push_back(ScriptedHttpClient::Answer(200, c.reply));
    EXPECT_EQ(exchange.Heartbeat("KEY"), c.due);
    EXPECT_EQ(log.lines, (Lines{kHeartbeatStart, "192.168.0.9:8088", std::string(c.reply) + ":" + kSuccess}));
  }
}

TEST_F(ServerExchangeTest, AFailedHeartbeatIsNoRequestForACycle) {
  http.script.push_back(ScriptedHttpClient::Failure(HttpStage::BodyRead, 12030, "1"));
  EXPECT_FALSE(exchange.Heartbeat("KEY"));
  EXPECT_EQ(log.lines, (Lines{kHeartbeatStart, "192.168.0.9:8088", "1:" + kPostFailed + "12030"}));

  log.lines.clear();
  http.script.push_back(ScriptedHttpClient::Answer(500, "1"));
  EXPECT_FALSE(exchange.Heartbeat("KEY"));
  EXPECT_EQ(log.lines, (Lines{kHeartbeatStart, "192.168.0.9:8088", ":" + kServerError + "500"}));

  log.lines.clear();
  http.script.push_back(ScriptedHttpClient::Failure(HttpStage::Send, 12002));
  EXPECT_FALSE(exchange.Heartbeat("KEY"));
  EXPECT_EQ(log.lines, (Lines{kHeartbeatStart, "192.168.0.9:8088", ":" + kPostFailed + "12002"}));

  // The next heartbeat starts afresh.
  log.lines.clear();
  http.script.push_back(ScriptedHttpClient::Answer(200, "1"));
  EXPECT_TRUE(exchange.Heartbeat("KEY"));
  EXPECT_EQ(http.requests.size(), 4u);
}

TEST_F(ServerExchangeTest, UploadSendsTheWholeTextUnescaped) {
  // Terminal key, adapters and analysis rows with the characters a form encoding would change, and more than
  // 4096 units of GBK text.
  const std::string rows = Repeat(kZhongGbk + "^2024-01-01^" + kZhongGbk + "&+%=^admin^$", 1200);
  const std::string text = "KEY$10.0.0.1#00-11-22-33-44-55$" + rows;
  http.script.push_back(ScriptedHttpClient::Answer(200, "1000"));
  EXPECT_TRUE(exchange.Upload(text));
  ASSERT_EQ(http.requests.size(), 1u);
  const auto& sent = http.requests[0];
  EXPECT_EQ(sent.objectPath, "/api/Computer/PostData");
  EXPECT_EQ(sent.headerLine, kHeaderLine);
  EXPECT_EQ(sent.body, "Data=KEY$10.0.0.1#00-11-22-33-44-55$" +
                           Repeat(kZhongUtf8 + "^2024-01-01^" + kZhongUtf8 + "&+%=^admin^$", 1200));
  EXPECT_EQ(log.lines, (Lines{kUploadStart, "192.168.0.9:8088", "1000:" + kSuccess}));
}

TEST_F(ServerExchangeTest, UploadRepliesThatAllowTheNextCycle) {
  const struct {
    const char* reply;
    bool accepted;
  } cases[] = {{"1000", true}, {"1002", true}, {"1003", true},  {"1004", true},   {"1001", false},
               {"1005", false}, {"1", false},   {"10000", false}, {"1000 ", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("reply '") + c.reply + "'");
    log.lines.clear();
    http.script.push_back(ScriptedHttpClient::Answer(200, c.reply));
    EXPECT_EQ(exchange.Upload("KEY$$"), c.accepted);
    EXPECT_EQ(log.lines, (Lines{kUploadStart, "192.168.0.9:8088", std::string(c.reply) + ":" + kSuccess}));
  }
}

TEST_F(ServerExchangeTest, UploadFailuresAreLogged) {
  http.script.push_back(ScriptedHttpClient::Failure(HttpStage::Connect, 12007));
  EXPECT_FALSE(exchange.Upload("KEY$$"));
  EXPECT_EQ(log.lines, (Lines{kUploadStart, "192.168.0.9:8088", ":" + kConnectFailed}));

  // A reply that arrived before the read broke off still counts.
  log.lines.clear();
  http.script.push_back(ScriptedHttpClient::Failure(HttpStage::BodyRead, 12030, "1000"));
  EXPECT_TRUE(exchange.Upload("KEY$$"));
  EXPECT_EQ(log.lines, (Lines{kUploadStart, "192.168.0.9:8088", "1000:" + kPostFailed + "12030"}));
}

TEST(ServerExchange, AnUnusableAddressIsLoggedWithoutARequest) {
  ScriptedHttpClient http;
  RecordingLogWriter log;
  ServerExchange exchange{http, platform::SystemCodePage(), log, "host", "http", "api/Client/Heartbeat",
                          "api/Computer/PostData"};
  EXPECT_FALSE(exchange.Heartbeat("KEY"));
  EXPECT_TRUE(http.requests.empty());
  EXPECT_EQ(log.lines, (Lines{kHeartbeatStart, ":http://host:http/api/Client/Heartbeat" + kInvalidAddress}));
}

}  // namespace
}  // namespace quill::shell
