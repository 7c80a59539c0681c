#pragma once
// Windows FILETIME values (100-ns steps since 1601-01-01 UTC) and seconds since 1970.
#include <cstdint>

namespace quill::platform {

inline constexpr std::int64_t kFileTimeTicksPerSecond = 10000000;
// Seconds from 1601-01-01 to 1970-01-01.
inline constexpr std::int64_t kFileTimeEpochOffsetSeconds = 11644473600;

constexpr std::int64_t FileTimeToUnixSeconds(std::uint64_t fileTime) {
  return static_cast<std::int64_t>(fileTime / kFileTimeTicksPerSecond) - kFileTimeEpochOffsetSeconds;
}

constexpr std::uint64_t UnixSecondsToFileTime(std::int64_t unixSeconds) {
  return static_cast<std::uint64_t>(unixSeconds + kFileTimeEpochOffsetSeconds) * kFileTimeTicksPerSecond;
}

}  // namespace quill::platform
