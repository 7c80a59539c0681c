#pragma once
// Fakes for the tray agent's tests: a process list, a process control that records what it was asked, and a
// notifier that keeps the messages.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/notifier.h"
#include "platform/process_control.h"
#include "platform/processes.h"

namespace quill::tray::testing {

class FixedProcesses final : public platform::Processes {
 public:
  std::vector<std::string> names;
  bool available = true;
  bool ListExecutableNames(std::vector<std::string>& out) override {
    if (!available) return false;
    out = names;
    return true;
  }
};

class RecordingProcessControl final : public platform::ProcessControl {
 public:
  struct Started {
    std::string executablePath;
    std::string commandLine;
  };
  std::vector<Started> started;
  std::vector<std::pair<std::string, std::uint32_t>> terminated;  // file name, exit code
  platform::ProcessResult startResult{true, 0};
  platform::ProcessResult terminateResult{true, 0};
  std::vector<std::string>* events = nullptr;  // when set, every call is noted in order

  platform::ProcessResult Start(const std::string& executablePath, const std::string& commandLine) override {
    started.push_back({executablePath, commandLine});
    if (events) events->push_back("start");
    return startResult;
  }
  platform::ProcessResult TerminateFirst(const std::string& fileName, std::uint32_t exitCode) override {
    terminated.emplace_back(fileName, exitCode);
    if (events) events->push_back("terminate " + fileName);
    return terminateResult;
  }
};

class RecordingNotifier final : public platform::Notifier {
 public:
  struct Shown {
    std::wstring text;
    std::wstring caption;
    bool operator==(const Shown&) const = default;
  };
  std::vector<Shown> shown;
  std::function<void()> whileShown;  // runs while the message is up, as the user's next click would
  void Notify(const std::wstring& text, const std::wstring& caption) override {
    shown.push_back({text, caption});
    if (whileShown) whileShown();
  }
};

}  // namespace quill::tray::testing
