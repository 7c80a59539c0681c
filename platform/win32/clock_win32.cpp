// The clock with the Win32 time calls.
#include <windows.h>

#include "platform/clock.h"
#include "platform/file_time.h"
#include "platform/win32/file_time_win32.h"

namespace quill::platform {
namespace {

LocalTime FromSystemTime(const SYSTEMTIME& st) {
  return LocalTime{st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond};
}

class Win32Clock final : public Clock {
 public:
  LocalTime Now() override {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    return FromSystemTime(st);
  }

  std::int64_t UnixTimeNow() override {
    FILETIME ft{};
    GetSystemTimeAsFileTime(&ft);
    return FileTimeToUnixSeconds(win32::FileTimeTicks(ft));
  }

  LocalTime ToLocalTime(std::int64_t unixSeconds) override {
    const FILETIME ft = win32::ToFileTime(UnixSecondsToFileTime(unixSeconds));
    SYSTEMTIME utc{}, local{};
    if (!FileTimeToSystemTime(&ft, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) return {};
    return FromSystemTime(local);
  }

  void Sleep(unsigned milliseconds) override { ::Sleep(milliseconds); }
};

}  // namespace

Clock& SystemClock() {
  static Win32Clock clock;
  return clock;
}

}  // namespace quill::platform
