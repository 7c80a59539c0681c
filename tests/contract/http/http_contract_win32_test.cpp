// The WinInet form POST against a loopback peer (http_peer.py, started by run_with_peer.sh): what reaches the
// server, what comes back, and how each kind of failure is reported. Also the server exchange on top of it.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "collector/shell/form_post.h"
#include "collector/shell/server_exchange.h"
#include "platform/http_client.h"
#include "tests/support/recording_log_writer.h"

namespace quill::platform {
namespace {

using ::testing::AnyOf;

constexpr std::uint32_t kErrorTimeout = 12002;            // ERROR_INTERNET_TIMEOUT
constexpr std::uint32_t kErrorCannotConnect = 12029;      // ERROR_INTERNET_CANNOT_CONNECT
constexpr std::uint32_t kErrorConnectionAborted = 12030;  // ERROR_INTERNET_CONNECTION_ABORTED
constexpr std::uint32_t kWsaTimedOut = 10060;             // WSAETIMEDOUT

struct Peer {
  std::uint16_t port = 0;
  std::uint16_t closedPort = 0;
};

Peer PeerFromEnvironment() {
  const char* text = std::getenv("QUILL_HTTP_PEER");
  Peer peer;
  if (text) {
    std::string value(text);
    const auto colon = value.find(':');
    if (colon != std::string::npos) {
      peer.port = static_cast<std::uint16_t>(std::stoi(value.substr(0, colon)));
      peer.closedPort = static_cast<std::uint16_t>(std::stoi(value.substr(colon + 1)));
    }
  }
  return peer;
}

class HttpContract : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(peer.port, 0) << "QUILL_HTTP_PEER is not set: run through run_with_peer.sh";
  }

  FormPost To(const std::string& path, std::string body = "Data=x") const {
    return FormPost{"QuillContract", "127.0.0.1", peer.port, path, shell::kFormHeaderLine, std::move(body)};
  }

  Peer peer = PeerFromEnvironment();
  std::unique_ptr<HttpClient> http = MakeSystemHttpClient();
};

// Header name -> values of a raw request head, names in lower case.
std::vector<std::string> HeaderValues(const std::string& head, const std::string& lowerName) {
  std::vector<std::string> values;
  size_t start = head.find("\r\n") + 2;
  while (start < head.size()) {
    size_t end = head.find("\r\n", start);
    if (end == std::string::npos) end = head.size();
    const std::string line = head.substr(start, end - start);
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
      std::string name = line.substr(0, colon);
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (name == lowerName) {
        std::string value = line.substr(colon + 1);
        // WinInet may write a blank after the colon; a header's value starts after it either way.
        if (!value.empty() && value[0] == ' ') value.erase(0, 1);
        values.push_back(value);
      }
    }
    start = end + 2;
  }
  return values;
}

TEST_F(HttpContract, TheRequestArrivesByteForByte) {
  // A form body with the characters form encoding would change, and UTF-8 beyond 4096 bytes.
  std::string body = "Data=KEY&a+b%20c=d$";
  for (int i = 0; i < 3000; ++i) body += "\xE4\xB8\xAD^";
  const FormPostResult result = http->Post(To("/echo", body));
  ASSERT_EQ(result.failedStage, HttpStage::None) << result.systemError;
  ASSERT_TRUE(result.statusRead);
  EXPECT_EQ(result.status, 200u);

  const std::string& raw = result.body;
  const size_t headEnd = raw.find("\r\n\r\n");
  ASSERT_NE(headEnd, std::string::npos);
  const std::string head = raw.substr(0, headEnd);
  EXPECT_EQ(head.substr(0, head.find("\r\n")), "POST /echo HTTP/1.1");
  EXPECT_EQ(HeaderValues(head, "content-type"),
            std::vector<std::string>{"application/x-www-form-urlencoded; charset=UTF-8"});
  EXPECT_EQ(HeaderValues(head, "content-length"), std::vector<std::string>{std::to_string(body.size())});
  EXPECT_EQ(HeaderValues(head, "user-agent"), std::vector<std::string>{"QuillContract"});
  EXPECT_EQ(HeaderValues(head, "host"), std::vector<std::string>{"127.0.0.1:" + std::to_string(peer.port)});
  // Nothing but the one extra header line: no cache headers from the request's flags.
  EXPECT_TRUE(HeaderValues(head, "pragma").empty());
  EXPECT_TRUE(HeaderValues(head, "cache-control").empty());
  EXPECT_EQ(raw.substr(headEnd + 4), body);
}

TEST_F(HttpContract, ALongAnswerIsReadWhole) {
  const FormPostResult result = http->Post(To("/big"));
  ASSERT_EQ(result.failedStage, HttpStage::None) << result.systemError;
  EXPECT_EQ(result.status, 200u);
  std::string expected;
  for (int i = 0; i < 1000; ++i) expected += "0123456789";
  EXPECT_EQ(result.body, expected);
}

TEST_F(HttpContract, AServerErrorComesBackAsItsStatus) {
  const FormPostResult result = http->Post(To("/status/500"));
  EXPECT_EQ(result.failedStage, HttpStage::None);
  EXPECT_TRUE(result.statusRead);
  EXPECT_EQ(result.status, 500u);
  EXPECT_EQ(result.body, "");
}

TEST_F(HttpContract, ARedirectIsNotFollowed) {
  const FormPostResult result = http->Post(To("/redirect"));
  EXPECT_EQ(result.failedStage, HttpStage::None);
  EXPECT_TRUE(result.statusRead);
  EXPECT_EQ(result.status, 302u);
  EXPECT_EQ(result.body, "");

  const FormPostResult hits = http->Post(To("/hits"));
  ASSERT_EQ(hits.failedStage, HttpStage::None);
  EXPECT_EQ(hits.body, "0") << "the redirect target was requested";
}

TEST_F(HttpContract, AServerThatNeverAnswersTimesOut) {
  auto quick = MakeSystemHttpClient(HttpTimeouts{1000, 1000, 1000});
  const auto start = std::chrono::steady_clock::now();
  const FormPostResult result = quick->Post(To("/silent"));
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(result.failedStage, HttpStage::Send);
  // Windows reports the expiry as ERROR_INTERNET_TIMEOUT, Wine as ERROR_INTERNET_CONNECTION_ABORTED.
  EXPECT_THAT(result.systemError, AnyOf(kErrorTimeout, kErrorConnectionAborted));
  EXPECT_FALSE(result.statusRead);
  EXPECT_GT(seconds, 0.9);
  EXPECT_LT(seconds, 20.0);
}

TEST_F(HttpContract, ABodyThatStallsTimesOut) {
  auto quick = MakeSystemHttpClient(HttpTimeouts{1000, 1000, 1000});
  const auto start = std::chrono::steady_clock::now();
  const FormPostResult result = quick->Post(To("/stall-body"));
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(result.failedStage, HttpStage::BodyRead);
  // Windows reports ERROR_INTERNET_TIMEOUT; Wine passes on the socket's WSAETIMEDOUT and drops the bytes it
  // had, so the body holds at most what was sent.
  EXPECT_THAT(result.systemError, AnyOf(kErrorTimeout, kWsaTimedOut));
  EXPECT_EQ(result.status, 200u);
  EXPECT_TRUE(std::string("1000").starts_with(result.body)) << result.body;
  EXPECT_GT(seconds, 0.9);
  EXPECT_LT(seconds, 20.0);
}

TEST_F(HttpContract, AResetConnectionFailsTheSend) {
  const FormPostResult result = http->Post(To("/reset"));
  EXPECT_EQ(result.failedStage, HttpStage::Send);
  EXPECT_GE(result.systemError, 12000u);
  EXPECT_FALSE(result.statusRead);
}

TEST_F(HttpContract, AnAnswerCutShortFailsTheRead) {
  const FormPostResult result = http->Post(To("/short-body"));
  EXPECT_EQ(result.failedStage, HttpStage::BodyRead);
  EXPECT_EQ(result.systemError, kErrorConnectionAborted);
  EXPECT_EQ(result.status, 200u);
  EXPECT_EQ(result.body, "1000");
}

TEST_F(HttpContract, AClosedPortCannotBeReached) {
  FormPost request = To("/echo");
  request.port = peer.closedPort;
  const FormPostResult result = http->Post(request);
  EXPECT_EQ(result.failedStage, HttpStage::Send);
  EXPECT_EQ(result.systemError, kErrorCannotConnect);
}

// The exchange on WinInet: the peer's /say/<text> answers <text>.
TEST_F(HttpContract, HeartbeatAndUploadOverWinInet) {
  quill::testing::RecordingLogWriter log;
  const std::string port = std::to_string(peer.port);
  shell::ServerExchange exchange(*http, platform::SystemCodePage(), log, "127.0.0.1", port, "say/1", "say/1003");
  EXPECT_TRUE(exchange.Heartbeat("KEY"));
  EXPECT_TRUE(exchange.Upload("KEY$$"));
  ASSERT_EQ(log.lines.size(), 6u);
  EXPECT_EQ(log.lines[1], "127.0.0.1:" + port);
  EXPECT_EQ(log.lines[2].substr(0, 2), "1:");
  EXPECT_EQ(log.lines[5].substr(0, 5), "1003:");

  shell::ServerExchange down(*http, platform::SystemCodePage(), log, "127.0.0.1", std::to_string(peer.closedPort),
                             "say/1", "say/1000");
  log.lines.clear();
  EXPECT_FALSE(down.Heartbeat("KEY"));
  ASSERT_EQ(log.lines.size(), 3u);
  // ":" and the numbered failure "...：12029".
  EXPECT_EQ(log.lines[2].substr(log.lines[2].size() - 5), "12029");
}

}  // namespace
}  // namespace quill::platform
