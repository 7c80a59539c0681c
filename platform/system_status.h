#pragma once
// The outcome of a call into the system as a seam reports it: the system's own error code, 0 for success, so
// that the caller can log exactly what the system said instead of a bare "failed".
#include <cstdint>

namespace quill::platform {

struct [[nodiscard]] SystemStatus {
  std::uint32_t code = 0;
  bool ok() const { return code == 0; }
};

// Win32 error codes the seams and their stand-ins report.
inline constexpr std::uint32_t kErrorNotSupported = 50;     // ERROR_NOT_SUPPORTED
inline constexpr std::uint32_t kErrorBufferOverflow = 111;  // ERROR_BUFFER_OVERFLOW
inline constexpr std::uint32_t kErrorNoData = 232;          // ERROR_NO_DATA

}  // namespace quill::platform
