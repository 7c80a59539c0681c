#pragma once
// FILETIME as the 64-bit count that platform/file_time.h converts.
#include <windows.h>

#include <cstdint>

namespace quill::platform::win32 {

inline std::uint64_t FileTimeTicks(const FILETIME& ft) {
  return (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

inline FILETIME ToFileTime(std::uint64_t ticks) {
  return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
}

}  // namespace quill::platform::win32
