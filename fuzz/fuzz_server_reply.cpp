// The replies of the management server as the collector and the tray agent handle them: server host, port
// and texts from the input, and a scripted answer per request (failed stage, system error, status, body). The
// outcome of the heartbeat, the upload and the exit-password check must follow from the answer alone, and
// every request must carry what the URL split gives.
#include <FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "collector/shell/config_loader.h"
#include "collector/shell/form_post.h"
#include "collector/shell/server_exchange.h"
#include "collector/shell/url_parts.h"
#include "fuzz/fuzz_support.h"
#include "tests/support/recording_notifier.h"
#include "platform/code_page.h"
#include "tests/support/fake_code_page.h"
#include "tests/support/recording_log_writer.h"
#include "tests/support/scripted_http_client.h"
#include "tray/exit_password_check.h"

namespace {

using quill::fuzz::Require;
using quill::platform::FormPostResult;
using quill::platform::HttpStage;
using quill::testing::ScriptedHttpClient;

const char* const kBodies[] = {"1", "0", "1000", "1002", "1003", "1004", "1001", "1\r\n", " 1", ""};
const std::uint32_t kStatuses[] = {200, 204, 299, 300, 199, 404, 500, 0};

FormPostResult ScriptedAnswer(FuzzedDataProvider& input) {
  FormPostResult answer;
  answer.failedStage = static_cast<HttpStage>(input.ConsumeIntegralInRange(0, 6));
  answer.systemError = input.ConsumeIntegral<std::uint32_t>();
  answer.statusRead = input.ConsumeBool();
  answer.status = input.ConsumeBool() ? input.PickValueInArray(kStatuses) : input.ConsumeIntegral<std::uint32_t>();
  answer.body = input.ConsumeBool() ? std::string(input.PickValueInArray(kBodies)) : input.ConsumeRandomLengthString(64);
  return answer;
}

// What PostForm hands back as the reply for an answer, and whether it counts as answered.
struct Expected {
  bool answered = false;
  std::string reply;
};

Expected ExpectedFor(const FormPostResult& answer) {
  Expected expected;
  if (answer.failedStage == HttpStage::None) {
    expected.answered = answer.statusRead && answer.status >= 200 && answer.status < 300;
    if (expected.answered) expected.reply = answer.body;
  } else if (answer.failedStage == HttpStage::BodyRead) {
    expected.reply = answer.body;
  }
  return expected;
}

// The request went out as the URL split says, or none went out for a URL that does not split.
bool CheckRequest(const ScriptedHttpClient& http, std::size_t requestsBefore, const std::string& url,
                  const std::string& body) {
  const std::optional<quill::shell::UrlParts> parts = quill::shell::SplitHttpUrl(url);
  if (!parts) {
    Require(http.requests.size() == requestsBefore, "a request for a URL that does not split", {url});
    return false;
  }
  Require(http.requests.size() == requestsBefore + 1, "not exactly one request", {url});
  const quill::platform::FormPost& request = http.requests.back();
  Require(request.host == parts->host && request.port == parts->port && request.objectPath == parts->objectPath,
          "the request does not go where the URL says", {url, request.host, request.objectPath});
  Require(!request.host.empty() && request.port != 0 && !request.objectPath.empty() &&
              request.objectPath.front() == '/',
          "an incomplete server address", {url});
  Require(request.headerLine == quill::shell::kFormHeaderLine, "the form header line");
  Require(request.body == body, "the request body", {request.body, body});
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const quill::testing::FakeCodePage latin1;
  const quill::platform::CodePage& codePage =
      input.ConsumeBool() ? quill::platform::SystemCodePage() : static_cast<const quill::platform::CodePage&>(latin1);
  const std::string host = input.ConsumeRandomLengthString(40);
  const std::string port = input.ConsumeBool() ? std::to_string(input.ConsumeIntegralInRange(0, 70000))
                                               : input.ConsumeRandomLengthString(8);
  const std::string terminalKey = input.ConsumeRandomLengthString(40);
  const std::string uploadText = input.ConsumeRandomLengthString(200);
  const std::string password = input.ConsumeRandomLengthString(20);

  ScriptedHttpClient http;
  const FormPostResult heartbeatAnswer = ScriptedAnswer(input);
  const FormPostResult uploadAnswer = ScriptedAnswer(input);
  const FormPostResult passwordAnswer = ScriptedAnswer(input);
  http.script = {heartbeatAnswer, uploadAnswer};

  quill::testing::RecordingLogWriter log;
  quill::shell::ServerExchange exchange(http, codePage, log, host, port, quill::shell::kHeartbeatPath,
                                        quill::shell::kPostDataPath);
  const std::string base = "http://" + host + ":" + port + "/";

  const bool inspect = exchange.Heartbeat(terminalKey);
  const bool sentHeartbeat = CheckRequest(http, 0, base + quill::shell::kHeartbeatPath,
                                          quill::shell::FormBody(terminalKey, codePage));
  const Expected heartbeat = sentHeartbeat ? ExpectedFor(heartbeatAnswer) : Expected{};
  Require(inspect == (heartbeat.answered && heartbeat.reply == "1"), "the heartbeat's outcome",
          {heartbeatAnswer.body});

  if (!sentHeartbeat) http.script.pop_front();  // the URL is the same: the upload sends nothing either
  const std::size_t before = http.requests.size();
  const bool accepted = exchange.Upload(uploadText);
  const bool sentUpload =
      CheckRequest(http, before, base + quill::shell::kPostDataPath, quill::shell::FormBody(uploadText, codePage));
  Require(sentUpload == sentHeartbeat, "the heartbeat and the upload disagree about the URL");
  const Expected upload = sentUpload ? ExpectedFor(uploadAnswer) : Expected{};
  const std::string& uploadReply = upload.reply;
  const bool shouldAccept =
      uploadReply == "1000" || uploadReply == "1002" || uploadReply == "1003" || uploadReply == "1004";
  Require(accepted == shouldAccept, "the upload's outcome", {uploadAnswer.body});
  for (const std::string& line : log.lines) Require(!line.empty(), "an empty log record");

  // The tray agent's check goes through the same form post.
  quill::tray::TraySettings settings;
  settings.serverHost = host;
  settings.serverPort = port;
  settings.passwordCheckPath = quill::tray::kPasswordCheckPath;
  http.script = {passwordAnswer};
  quill::testing::RecordingNotifier notifier;
  quill::tray::ExitPasswordCheck check(settings, http, codePage, notifier);
  const std::wstring typed = codePage.ToWide(password);
  const std::size_t beforeCheck = http.requests.size();
  const quill::tray::ExitCheck outcome = check.Check(typed);
  using quill::tray::ExitCheck;
  if (typed.empty()) {
    Require(outcome == ExitCheck::EmptyPassword && http.requests.size() == beforeCheck, "an empty password");
  } else if (!settings.Complete()) {
    Require(outcome == ExitCheck::NotConfigured && http.requests.size() == beforeCheck, "no server settings");
  } else {
    const bool sent = http.requests.size() == beforeCheck + 1;
    Require(sent == quill::shell::SplitHttpUrl(settings.PasswordCheckUrl()).has_value(),
            "the password check's request");
    const Expected expected = sent ? ExpectedFor(passwordAnswer) : Expected{};
    const ExitCheck should = !expected.answered        ? ExitCheck::Unreachable
                             : expected.reply == "1" ? ExitCheck::Accepted
                                                     : ExitCheck::Refused;
    Require(outcome == should, "the password check's outcome", {passwordAnswer.body});
    Require((outcome == ExitCheck::Accepted) == notifier.messages.empty(), "the user is told of every refusal");
  }
  return 0;
}
