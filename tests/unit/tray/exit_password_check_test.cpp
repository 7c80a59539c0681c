#include "tray/exit_password_check.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "tests/support/fake_code_page.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/scripted_http_client.h"
#include "tray/tray_texts.h"

namespace quill::tray {
namespace {

using platform::HttpStage;
using quill::testing::FakeCodePage;
using quill::testing::RecordingNotifier;
using quill::testing::ScriptedHttpClient;

TraySettings ServerAt(const std::string& host, const std::string& port) {
  return TraySettings{host, port, kPasswordCheckPath};
}

// The MD5 of "退出密码" in GBK (cd cb b3 f6 c3 dc c2 eb) as openssl computes it.
const std::string kGbkPasswordDigest = "4a9f8b4b9434c1d89a9b50282fb131e2";

// A code page for the cases whose password is plain ASCII.
const FakeCodePage kLatin1;

TEST(ExitPasswordCheck, SendsTheDigestOfTheTypedTextInTheSystemCodePageAsAFormPost) {
  ScriptedHttpClient http;
  http.script.push_back(ScriptedHttpClient::Answer(200, "1"));
  RecordingNotifier notifier;
  ExitPasswordCheck check(ServerAt("mgmt.example", "8081"), http, platform::SystemCodePage(), notifier);

  EXPECT_EQ(check.Check(L"退出密码"), ExitCheck::Accepted);

  ASSERT_EQ(http.requests.size(), 1u);
  const platform::FormPost& sent = http.requests[0];
  EXPECT_EQ(sent.host, "mgmt.example");
  EXPECT_EQ(sent.port, 8081);
  EXPECT_EQ(sent.objectPath, "/api/Password/Check");
  EXPECT_EQ(sent.agent, "Quilltray");
  EXPECT_EQ(sent.headerLine, "Content-Type:application/x-www-form-urlencoded; charset=UTF-8");
  EXPECT_EQ(sent.body, "Data=" + kGbkPasswordDigest);
  EXPECT_TRUE(notifier.messages.empty());
}

TEST(ExitPasswordCheck, HashesTheBytesOfTheCodePageItIsGiven) {
  ScriptedHttpClient http;
  http.script.push_back(ScriptedHttpClient::Answer(200, "1"));
  RecordingNotifier notifier;
  ExitPasswordCheck check(ServerAt("127.0.0.1", "80"), http, kLatin1, notifier);

  EXPECT_EQ(check.Check(L"caf\u00e9"), ExitCheck::Accepted);
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(http.requests[0].body, "Data=961f50f6282239d09e48f812c1ca7276");  // MD5 of 63 61 66 e9
}

TEST(ExitPasswordCheck, AnEmptyPasswordNeverReachesTheServer) {
  ScriptedHttpClient http;
  RecordingNotifier notifier;
  ExitPasswordCheck check(ServerAt("127.0.0.1", "80"), http, kLatin1, notifier);

  EXPECT_EQ(check.Check(L""), ExitCheck::EmptyPassword);
  EXPECT_TRUE(http.requests.empty());
  EXPECT_EQ(notifier.messages, (std::vector<RecordingNotifier::Message>{{L"请输入退出密码", L"daderudu"}}));
}

TEST(ExitPasswordCheck, WithoutServerSettingsNothingIsSentOrShown) {
  const TraySettings incomplete[] = {
      TraySettings{},                                     // no settings file
      TraySettings{"", "80", kPasswordCheckPath},         // empty host line
      TraySettings{"127.0.0.1", "", kPasswordCheckPath},  // one line only
      TraySettings{"127.0.0.1", "80", ""},
  };
  for (const auto& settings : incomplete) {
    SCOPED_TRACE(settings.serverHost + ":" + settings.serverPort + "/" + settings.passwordCheckPath);
    ScriptedHttpClient http;
    RecordingNotifier notifier;
    ExitPasswordCheck check(settings, http, kLatin1, notifier);
    EXPECT_EQ(check.Check(L"secret"), ExitCheck::NotConfigured);
    EXPECT_TRUE(http.requests.empty());
    EXPECT_TRUE(notifier.messages.empty());
  }
}

TEST(ExitPasswordCheck, OnlyAnAnswerOfExactlyOneIsAccepted) {
  struct Case {
    const char* name;
    platform::FormPostResult answer;
    ExitCheck outcome;
  };
  const Case cases[] = {
      {"1", ScriptedHttpClient::Answer(200, "1"), ExitCheck::Accepted},
      {"1 from 204", ScriptedHttpClient::Answer(204, "1"), ExitCheck::Accepted},
      {"0", ScriptedHttpClient::Answer(200, "0"), ExitCheck::Refused},
      {"1 and a blank", ScriptedHttpClient::Answer(200, "1 "), ExitCheck::Refused},
      {"1 and a line end", ScriptedHttpClient::Answer(200, "1\r\n"), ExitCheck::Refused},
      {"01", ScriptedHttpClient::Answer(200, "01"), ExitCheck::Refused},
      {"true", ScriptedHttpClient::Answer(200, "true"), ExitCheck::Refused},
      {"empty", ScriptedHttpClient::Answer(200, ""), ExitCheck::Refused},
      {"500 saying 1", ScriptedHttpClient::Answer(500, "1"), ExitCheck::Unreachable},
      {"302", ScriptedHttpClient::Answer(302, "1"), ExitCheck::Unreachable},
      {"404", ScriptedHttpClient::Answer(404, ""), ExitCheck::Unreachable},
      {"closed port", ScriptedHttpClient::Failure(HttpStage::Send, 12029), ExitCheck::Unreachable},
      {"silent server", ScriptedHttpClient::Failure(HttpStage::Send, 12002), ExitCheck::Unreachable},
      {"no connection", ScriptedHttpClient::Failure(HttpStage::Connect, 12007), ExitCheck::Unreachable},
      {"status unreadable", ScriptedHttpClient::Failure(HttpStage::StatusQuery, 12150), ExitCheck::Unreachable},
      {"1 then silence", ScriptedHttpClient::Failure(HttpStage::BodyRead, 12002, "1"), ExitCheck::Unreachable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedHttpClient http;
    http.script.push_back(c.answer);
    RecordingNotifier notifier;
    ExitPasswordCheck check(ServerAt("127.0.0.1", "8080"), http, kLatin1, notifier);

    EXPECT_EQ(check.Check(L"secret"), c.outcome);
    EXPECT_EQ(http.requests.size(), 1u);
    std::vector<RecordingNotifier::Message> expected;
    if (c.outcome == ExitCheck::Refused) expected.push_back({L"请输入正确的退出密码或联系技术支持！", L"daderudu"});
    if (c.outcome == ExitCheck::Unreachable) {
      expected.push_back({L"软件检查工具管理端无法访问，请联系技术支持！", L"daderudu"});
    }
    EXPECT_EQ(notifier.messages, expected);
  }
}

TEST(ExitPasswordCheck, APortThatIsNoNumberMeansTheServerCannotBeReached) {
  ScriptedHttpClient http;
  RecordingNotifier notifier;
  ExitPasswordCheck check(ServerAt("127.0.0.1", "80a"), http, kLatin1, notifier);
  EXPECT_EQ(check.Check(L"secret"), ExitCheck::Unreachable);
  EXPECT_TRUE(http.requests.empty());
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_EQ(notifier.messages[0].text, kServerUnreachable);
}

TEST(ExitPasswordCheck, OkPressedAgainWhileAMessageIsUpIsIgnored) {
  ScriptedHttpClient http;
  http.script = {ScriptedHttpClient::Answer(200, "0"), ScriptedHttpClient::Answer(200, "1")};
  RecordingNotifier notifier;
  ExitPasswordCheck check(ServerAt("127.0.0.1", "8080"), http, kLatin1, notifier);
  std::vector<ExitCheck> nested;
  notifier.whileShown = [&] { nested.push_back(check.Check(L"right")); };

  EXPECT_EQ(check.Check(L"wrong"), ExitCheck::Refused);
  EXPECT_EQ(nested, std::vector<ExitCheck>{ExitCheck::Busy});
  EXPECT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(notifier.messages.size(), 1u);

  notifier.whileShown = nullptr;
  EXPECT_EQ(check.Check(L"right"), ExitCheck::Accepted);  // once the message is gone, OK works again
}

TEST(LowerHex, TwoLowerCaseDigitsPerByte) {
  std::array<std::uint8_t, 16> digest{};
  digest[0] = 0x00;
  digest[1] = 0x0F;
  digest[2] = 0xF0;
  digest[3] = 0xAB;
  digest[15] = 0xFF;
  EXPECT_EQ(LowerHex(digest), "000ff0ab0000000000000000000000ff");
}

}  // namespace
}  // namespace quill::tray
