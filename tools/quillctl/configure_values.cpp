#include "tools/quillctl/configure_values.h"

#include "tools/quillctl/tool_error.h"

namespace quill::tools {
namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The value of a text of decimal digits only, or -1 when it is empty, holds anything else or exceeds `limit`.
long long DigitsValue(const std::string& text, long long limit) {
  if (text.empty()) return -1;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
    if (value > limit) return -1;
  }
  return value;
}

int ParseNumber(const std::string& text, const char* option, long long highest) {
  const long long value = DigitsValue(text, highest);
  if (value < 1) {
    throw ToolError(std::string(option) + " \"" + text + "\": give a whole number from 1 to " +
                    std::to_string(highest) + " in decimal digits only");
  }
  return static_cast<int>(value);
}

}  // namespace

int ParsePort(const std::string& text) { return ParseNumber(text, "--port", 65535); }

int ParseIntervalSeconds(const std::string& text) {
  return ParseNumber(text, "--interval", kLongestIntervalSeconds);
}

void CheckHost(const std::string& ansi) {
  if (ansi.empty()) throw ToolError("--server: the host name is empty");
  if (ansi.size() > kLongestHostBytes) {
    throw ToolError("--server: " + std::to_string(ansi.size()) + " bytes, more than the " +
                    std::to_string(kLongestHostBytes) + " the collector reads");
  }
  for (unsigned char c : ansi) {
    if (IsControl(c) || c == ' ') throw ToolError("--server: blanks and control characters are not allowed");
    if (c == '/' || c == '\\') {
      throw ToolError("--server: give the host name or address alone, without http:// or a path");
    }
  }
}

void CheckUnitKey(const std::string& ansi) {
  if (ansi.size() > kLongestUnitKeyBytes) {
    throw ToolError("--unit: " + std::to_string(ansi.size()) + " bytes in the system code page, more than the " +
                    std::to_string(kLongestUnitKeyBytes) + " the collector reads");
  }
  for (unsigned char c : ansi) {
    if (IsControl(c)) throw ToolError("--unit: control characters and line breaks are not allowed");
  }
}

bool FitsCodePage(std::wstring_view text, const platform::CodePage& codePage) {
  return codePage.ToWide(codePage.FromWide(text)) == text;
}

std::string NetSetupBytes(const ConfigureValues& values) {
  return std::to_string(values.intervalSeconds) + "\r\n" + values.unitKey + "\r\n";
}

std::string NetworkSettingBytes(const ConfigureValues& values) {
  return values.host + "\r\n" + std::to_string(values.port) + "\r\n";
}

}  // namespace quill::tools
