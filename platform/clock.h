#pragma once
// The clock concern: local and absolute time, and pauses. Code that stamps, dates or waits takes a Clock, so
// that tests can fix the time and see the pauses without waiting for them.
#include <cstdint>

namespace quill::platform {

struct LocalTime {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // The current local time (24-hour clock).
  virtual LocalTime Now() = 0;
  // Seconds since 1970-01-01 00:00 UTC.
  virtual std::int64_t UnixTimeNow() = 0;
  // A moment given in seconds since 1970 (UTC), in the local time zone.
  virtual LocalTime ToLocalTime(std::int64_t unixSeconds) = 0;
  // Blocks the calling thread for about this long.
  virtual void Sleep(unsigned milliseconds) = 0;
};

// The real clock of this build.
Clock& SystemClock();

}  // namespace quill::platform
