// The clock natively: the C library's time and local time zone.
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/clock.h"

namespace quill::platform {
namespace {

class NativeClock final : public Clock {
 public:
  LocalTime Now() override { return ToLocalTime(UnixTimeNow()); }

  std::int64_t UnixTimeNow() override { return static_cast<std::int64_t>(std::time(nullptr)); }

  LocalTime ToLocalTime(std::int64_t unixSeconds) override {
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return LocalTime{};
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  }

  void Sleep(unsigned milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
};

}  // namespace

Clock& SystemClock() {
  static NativeClock clock;
  return clock;
}

}  // namespace quill::platform
