#pragma once
// Seams for the benchmarks (beside platform::UnpausedClock, the clock without pauses): a quiet machine (no WMI
// answers, no processes, no file versions, debugger output dropped). The notifier counts what it would have
// shown, so a benchmark can refuse a run that failed.
#include <string>
#include <vector>

#include "platform/debug_output.h"
#include "platform/file_version.h"
#include "platform/notifier.h"
#include "platform/processes.h"
#include "platform/unpaused_clock.h"
#include "platform/wmi.h"

namespace quill::bench {

class EmptyWmi final : public platform::Wmi {
 public:
  platform::WmiStatus Query(const std::string&, const std::string&, const std::vector<std::string>&,
                            std::vector<platform::WmiObject>& results) override {
    results.clear();
    return platform::WmiStatus{};
  }
};

class NoProcesses final : public platform::Processes {
 public:
  bool ListExecutableNames(std::vector<std::string>& names) override {
    names.clear();
    return true;
  }
};

class NoFileVersions final : public platform::FileVersions {
 public:
  bool ReadFileVersion(const std::string&, std::string&) override { return false; }
};

class DroppedDebugOutput final : public platform::DebugOutput {
 public:
  void Write(const std::string&) override {}
};

class CountingNotifier final : public platform::Notifier {
 public:
  void Notify(const std::wstring&, const std::wstring&) override { ++messages; }
  int messages = 0;
};

}  // namespace quill::bench
