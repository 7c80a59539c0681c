#pragma once
// Reading registry values as the software sources use them. Registry data is untrusted: any type, any length,
// with or without terminator.

#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/registry.h"

namespace quill::software {

// The value as text: a DWORD or QWORD as its decimal digits, any other type as its bytes up to the first zero
// byte; "" when absent or unreadable.
std::string ReadText(platform::RegistryKey& key, const std::string& name);

// A 32-bit number from the first four bytes (little-endian) of a non-text value; false when the value is
// absent, a text type, or shorter than four bytes.
bool ReadNumber(platform::RegistryKey& key, const std::string& name, std::uint32_t& number);

// Local calendar date (by the clock's time zone) of a UTC time, written with a pattern taking year, month and
// day.
inline constexpr char kDateDigits[] = "%d%02d%02d";
inline constexpr char kDateDashed[] = "%d-%02d-%02d";
inline constexpr char kDateDigitsPadded[] = "%4d%02d%02d";
std::string LocalDate(platform::Clock& clock, std::int64_t unixSeconds, const char* pattern);

}  // namespace quill::software
