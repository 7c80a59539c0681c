#pragma once
// A clock that tells the time of another clock but never pauses. The collector's pauses let its single
// window thread breathe between items; a program without a window to keep alive (the catalog tool, the
// benchmarks) passes this one instead and the pauses cost nothing. They are counted, so a caller can still
// say how much waiting it left out.
#include <cstdint>

#include "platform/clock.h"

namespace quill::platform {

class UnpausedClock final : public Clock {
 public:
  // `time` answers every question about the time and must outlive this clock.
  explicit UnpausedClock(Clock& time) : time_(time) {}

  LocalTime Now() override { return time_.Now(); }
  std::int64_t UnixTimeNow() override { return time_.UnixTimeNow(); }
  LocalTime ToLocalTime(std::int64_t unixSeconds) override { return time_.ToLocalTime(unixSeconds); }
  // Returns at once.
  void Sleep(unsigned milliseconds) override {
    ++pauses_;
    pausedMilliseconds_ += milliseconds;
  }

  long long Pauses() const { return pauses_; }
  long long PausedMilliseconds() const { return pausedMilliseconds_; }
  void ResetCounts() {
    pauses_ = 0;
    pausedMilliseconds_ = 0;
  }

 private:
  Clock& time_;
  long long pauses_ = 0;
  long long pausedMilliseconds_ = 0;
};

}  // namespace quill::platform
