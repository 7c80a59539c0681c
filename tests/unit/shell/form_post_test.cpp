#include "collector/shell/form_post.h"

#include <gtest/gtest.h>

#include "tests/support/fake_code_page.h"
#include "tests/support/recording_log_writer.h"
#include "tests/support/scripted_http_client.h"
#include "tests/unit/shell/exchange_texts.h"

namespace quill::shell {
namespace {

using platform::HttpStage;
using quill::testing::RecordingLogWriter;
using quill::testing::ScriptedHttpClient;
using namespace quill::shell::testing;

const std::string kUrl = "http://server.example:8080/api/Client/Heartbeat";
// The system code page: GBK natively and under Wine with the zh_CN locale.
const platform::CodePage& gbk = platform::SystemCodePage();

struct OutcomeCase {
  const char* name;
  platform::FormPostResult seam;
  bool result;
  std::string message;
  std::string reply;  // appended to "prior:"
};

TEST(PostForm, EachOutcomeOfTheSeamHasItsMessage) {
  const OutcomeCase cases[] = {
      {"200 with body", ScriptedHttpClient::Answer(200, "1"), true, kSuccess, "1"},
      {"204 empty", ScriptedHttpClient::Answer(204), true, kSuccess, ""},
      {"299", ScriptedHttpClient::Answer(299, "x"), true, kSuccess, "x"},
      {"199", ScriptedHttpClient::Answer(199, "x"), false, kServerError + "199", ""},
      {"300", ScriptedHttpClient::Answer(300, "x"), false, kServerError + "300", ""},
      {"302 redirect", ScriptedHttpClient::Answer(302, "moved"), false, kServerError + "302", ""},
      {"500", ScriptedHttpClient::Answer(500, "boom"), false, kServerError + "500", ""},
      {"session", ScriptedHttpClient::Failure(HttpStage::Session, 12001), false, kPostFailed + "12001", ""},
      {"connect", ScriptedHttpClient::Failure(HttpStage::Connect, 12007), false, kConnectFailed, ""},
      {"open request", ScriptedHttpClient::Failure(HttpStage::OpenRequest, 12005), false, kAddressNotFound + kUrl,
       ""},
      {"closed port", ScriptedHttpClient::Failure(HttpStage::Send, 12029), false, kPostFailed + "12029", ""},
      {"time-out", ScriptedHttpClient::Failure(HttpStage::Send, 12002), false, kPostFailed + "12002", ""},
      {"reset", ScriptedHttpClient::Failure(HttpStage::Send, 12030), false, kPostFailed + "12030", ""},
      {"status unreadable", ScriptedHttpClient::Failure(HttpStage::StatusQuery, 12150), false, kServerError + "0",
       ""},
      {"read broken off", ScriptedHttpClient::Failure(HttpStage::BodyRead, 12002, "10"), false,
       kPostFailed + "12002", "10"},
      {"code with the top bit", ScriptedHttpClient::Failure(HttpStage::Send, 0x80072EE2u), false,
       kPostFailed + "-2147012894", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedHttpClient http;
    http.script.push_back(c.seam);
    RecordingLogWriter log;
    std::string reply = "prior:";
    std::string message = "old";
    EXPECT_EQ(PostForm(http, gbk, log, "Agent", kUrl, "Data=k", reply, message), c.result);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(reply, "prior:" + c.reply);
    EXPECT_EQ(log.lines, std::vector<std::string>{"server.example:8080"});
    ASSERT_EQ(http.requests.size(), 1u);
  }
}

TEST(PostForm, SendsTheRequestAsGiven) {
  ScriptedHttpClient http;
  http.script.push_back(ScriptedHttpClient::Answer(200, "ok"));
  RecordingLogWriter log;
  std::string reply, message;
  const std::string body = "Data=a&b+c%20d=e";
  ASSERT_TRUE(
      PostForm(http, gbk, log, "Quillon", "http://10.0.0.7:81/api/Computer/PostData", body, reply, message));
  ASSERT_EQ(http.requests.size(), 1u);
  const auto& sent = http.requests[0];
  EXPECT_EQ(sent.agent, "Quillon");
  EXPECT_EQ(sent.host, "10.0.0.7");
  EXPECT_EQ(sent.port, 81);
  EXPECT_EQ(sent.objectPath, "/api/Computer/PostData");
  EXPECT_EQ(sent.headerLine, kHeaderLine);
  EXPECT_EQ(sent.body, body);
}

TEST(PostForm, AnInvalidAddressIsNeitherLoggedNorSent) {
  for (const std::string url : {"http://server:/api", "http://:80/api", "https://server:443/api", "server:80"}) {
    SCOPED_TRACE(url);
    ScriptedHttpClient http;
    RecordingLogWriter log;
    std::string reply = "r", message;
    EXPECT_FALSE(PostForm(http, gbk, log, "Quillon", url, "Data=k", reply, message));
    EXPECT_EQ(message, url + kInvalidAddress);
    EXPECT_EQ(reply, "r");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(http.requests.empty());
  }
}

TEST(PostForm, LogsThePortAsANumber) {
  ScriptedHttpClient http;
  http.script.push_back(ScriptedHttpClient::Answer(200));
  RecordingLogWriter log;
  std::string reply, message;
  EXPECT_TRUE(PostForm(http, gbk, log, "Quillon", "http://host:0080/x", "Data=", reply, message));
  EXPECT_EQ(log.lines, std::vector<std::string>{"host:80"});
  EXPECT_EQ(http.requests.at(0).port, 80);
}

TEST(FormBody, IsTheUtf8TextUnescaped) {
  EXPECT_EQ(FormBody("", gbk), "Data=");
  EXPECT_EQ(FormBody("k&a+b%c=d$e^f g", gbk), "Data=k&a+b%c=d$e^f g");
  EXPECT_EQ(FormBody("A" + kZhongGbk + "B", gbk), "Data=A" + kZhongUtf8 + "B");
}

// The body and the messages are in the code page the caller gives, not the system's.
TEST(FormBody, UsesTheGivenCodePage) {
  const quill::testing::FakeCodePage latin1;
  EXPECT_EQ(FormBody(kZhongGbk, latin1), "Data=\xC3\x96\xC3\x90");  // U+00D6 U+00D0
  ScriptedHttpClient http;
  RecordingLogWriter log;
  std::string reply, message;
  EXPECT_FALSE(PostForm(http, latin1, log, "Quillon", "ftp://x", "Data=", reply, message));
  EXPECT_EQ(message, "ftp://x" + std::string(10, '?')) << "ten characters beyond Latin-1";
}

TEST(FormBody, ConvertsLongTextsWhole) {
  // 5000 double-byte characters plus ASCII: well beyond 4096 UTF-16 units and 4096 UTF-8 bytes.
  const std::string ansi = Repeat(kZhongGbk + "x", 5000) + "$end";
  const std::string body = FormBody(ansi, gbk);
  EXPECT_EQ(body, "Data=" + Repeat(kZhongUtf8 + "x", 5000) + "$end");
  EXPECT_EQ(body.size(), 5u + 5000u * 4u + 4u);
}

}  // namespace
}  // namespace quill::shell
