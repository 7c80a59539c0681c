#pragma once
// Seams for the benchmarks: the system clock without its pauses, and a quiet machine (no WMI answers, no
// processes, no file versions, debugger output dropped). The notifier counts what it would have shown, so a
// benchmark can refuse a run that failed.
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/debug_output.h"
#include "platform/file_version.h"
#include "platform/notifier.h"
#include "platform/processes.h"
#include "platform/wmi.h"

namespace quill::bench {

// The real time of day; pauses are counted, not waited for.
class NoPauseClock final : public platform::Clock {
 public:
  platform::LocalTime Now() override { return platform::SystemClock().Now(); }
  std::int64_t UnixTimeNow() override { return platform::SystemClock().UnixTimeNow(); }
  platform::LocalTime ToLocalTime(std::int64_t unixSeconds) override {
    return platform::SystemClock().ToLocalTime(unixSeconds);
  }
  void Sleep(unsigned milliseconds) override {
    ++pauses;
    pausedMilliseconds += milliseconds;
  }

  long long pauses = 0;
  long long pausedMilliseconds = 0;
};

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
