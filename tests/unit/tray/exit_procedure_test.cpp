#include "tray/exit_procedure.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "tests/support/fake_code_page.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/scripted_http_client.h"
#include "tests/unit/tray/tray_fakes.h"
#include "tray/exit_password_check.h"

namespace quill::tray {
namespace {

using quill::testing::FakeCodePage;
using quill::testing::RecordingNotifier;
using quill::testing::ScriptedHttpClient;
using testing::RecordingProcessControl;

// The window side: notes every step in the shared event list; the dialog's outcome comes from `ask`.
class RecordingWindow final : public TrayWindow {
 public:
  explicit RecordingWindow(std::vector<std::string>& events) : events_(events) {}
  std::function<bool()> ask = [] { return false; };

  bool AskExitPassword() override {
    events_.push_back("ask");
    return ask();
  }
  void StopWatch() override { events_.push_back("stop watch"); }
  void RemoveNotifyIcon() override { events_.push_back("remove icon"); }
  void CloseMainWindow() override { events_.push_back("close window"); }

 private:
  std::vector<std::string>& events_;
};

TEST(ExitProcedure, CancelChangesNothing) {
  std::vector<std::string> events;
  RecordingProcessControl processes;
  processes.events = &events;
  RecordingWindow window(events);
  ExitProcedure exit(processes);

  EXPECT_FALSE(exit.Run(window));
  EXPECT_EQ(events, std::vector<std::string>{"ask"});
}

TEST(ExitProcedure, AnAcceptedPasswordEndsTheCollectorThenTheTrayAgent) {
  for (bool collectorRunning : {true, false}) {
    SCOPED_TRACE(collectorRunning ? "collector running" : "collector gone");
    std::vector<std::string> events;
    RecordingProcessControl processes;
    processes.events = &events;
    if (!collectorRunning) processes.terminateResult = {false, 1168};  // ERROR_NOT_FOUND
    RecordingWindow window(events);
    window.ask = [] { return true; };
    ExitProcedure exit(processes);

    EXPECT_TRUE(exit.Run(window));
    EXPECT_EQ(events, (std::vector<std::string>{"ask", "terminate Quillon.exe", "stop watch", "remove icon",
                                                "close window"}));
    ASSERT_EQ(processes.terminated.size(), 1u);
    EXPECT_EQ(processes.terminated[0].second, 0u);  // exit code 0
  }
}

TEST(ExitProcedure, ChoosingExitAgainWhileTheDialogIsUpOpensNoSecondDialog) {
  std::vector<std::string> events;
  RecordingProcessControl processes;
  processes.events = &events;
  RecordingWindow window(events);
  ExitProcedure exit(processes);
  bool nested = true;
  window.ask = [&] {
    nested = exit.Run(window);
    return true;
  };

  EXPECT_TRUE(exit.Run(window));
  EXPECT_FALSE(nested);
  EXPECT_EQ(events, (std::vector<std::string>{"ask", "terminate Quillon.exe", "stop watch", "remove icon",
                                              "close window"}));
}

// The dialog as a user drives it: OK with each typed password in turn until the check accepts one, Cancel when
// none is left.
TEST(ExitProcedure, TheDialogStaysUntilTheServerAcceptsAPassword) {
  ScriptedHttpClient http;
  http.script = {ScriptedHttpClient::Answer(200, "0"),
                 ScriptedHttpClient::Failure(platform::HttpStage::Send, 12002),
                 ScriptedHttpClient::Answer(200, "1")};
  RecordingNotifier notifier;
  const FakeCodePage codePage;
  ExitPasswordCheck check(TraySettings{"127.0.0.1", "8080", kPasswordCheckPath}, http, codePage, notifier);

  std::vector<std::string> events;
  RecordingProcessControl processes;
  processes.events = &events;
  RecordingWindow window(events);
  std::deque<std::wstring> typed = {L"", L"wrong", L"right", L"right"};
  window.ask = [&] {
    while (!typed.empty()) {
      const std::wstring password = typed.front();
      typed.pop_front();
      if (check.Check(password) == ExitCheck::Accepted) return true;
    }
    return false;
  };
  ExitProcedure exit(processes);

  EXPECT_TRUE(exit.Run(window));
  EXPECT_EQ(typed.size(), 0u);
  EXPECT_EQ(http.requests.size(), 3u);
  EXPECT_EQ(notifier.messages, (std::vector<RecordingNotifier::Message>{
                                {L"请输入退出密码", L"daderudu"},
                                {L"请输入正确的退出密码或联系技术支持！", L"daderudu"},
                                {L"软件检查工具管理端无法访问，请联系技术支持！", L"daderudu"}}));
  EXPECT_EQ(events.back(), "close window");
}

}  // namespace
}  // namespace quill::tray
