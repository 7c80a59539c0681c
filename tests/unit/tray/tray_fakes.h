#pragma once
// Fakes for the tray agent's tests: a process list and a process control that records what it was asked.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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

}  // namespace quill::tray::testing
