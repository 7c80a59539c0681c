#pragma once
// A clock for tests: the time is what the test sets, in a time zone given as an offset from UTC, and pauses
// are recorded instead of waited for.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/clock.h"

namespace quill::testing {

class FakeClock final : public platform::Clock {
 public:
  // 2001-02-03 12:00:00 UTC unless the test says otherwise.
  static constexpr std::int64_t kDefaultTime = 981201600;

  platform::LocalTime Now() override { return ToLocalTime(unixTime); }
  std::int64_t UnixTimeNow() override { return unixTime; }
  // The civil date and time of unixSeconds + utcOffsetSeconds.
  platform::LocalTime ToLocalTime(std::int64_t unixSeconds) override;
  void Sleep(unsigned milliseconds) override {
    sleeps.push_back(milliseconds);
    if (onSleep) onSleep(milliseconds);
  }

  // Makes Now() give this local time.
  void SetNow(const platform::LocalTime& local);

  std::int64_t unixTime = kDefaultTime;
  std::int64_t utcOffsetSeconds = 0;  // the "local time zone"
  std::vector<unsigned> sleeps;
  std::function<void(unsigned)> onSleep;  // observes the moment of each pause
};

}  // namespace quill::testing
