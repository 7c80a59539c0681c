#include "collector/software/registry_values.h"

#include <cstdio>
#include <cstring>


namespace quill::software {

std::string ReadText(platform::RegistryKey& key, const std::string& name) {
  platform::RegistryValue value;
  if (!key.ReadValue(name, value)) return "";
  // A number where text is expected (an install date stored as a DWORD, say) reads as its decimal digits;
  // its raw bytes would be control characters or half a double-byte character.
  if (value.type == platform::kRegDword && value.data.size() >= 4) {
    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(value.data[i]);
    return std::to_string(number);
  }
  if (value.type == platform::kRegQword && value.data.size() >= 8) {
    std::uint64_t number = 0;
    for (int i = 7; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(value.data[i]);
    return std::to_string(number);
  }
  return value.data.substr(0, value.data.find('\0'));
}

bool ReadNumber(platform::RegistryKey& key, const std::string& name, std::uint32_t& number) {
  platform::RegistryValue value;
  if (!key.ReadValue(name, value)) return false;
  if (value.type == platform::kRegSz || value.type == platform::kRegExpandSz || value.type == platform::kRegMultiSz) {
    return false;
  }
  if (value.data.size() < 4) return false;
  number = 0;
  for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(value.data[i]);
  return true;
}

std::string LocalDate(platform::Clock& clock, std::int64_t unixSeconds, const char* pattern) {
  platform::LocalTime t = clock.ToLocalTime(unixSeconds);
  char text[64];
  std::snprintf(text, sizeof text, pattern, t.year, t.month, t.day);
  return text;
}

}  // namespace quill::software
