#pragma once
// The values `quillctl configure` writes into the collector's settings files (netSetup.dll and
// NetworkSetting.dll), checked before anything is written so that the collector and the tray agent read back
// exactly what was given. Every check throws a ToolError naming the option and the fault.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace quill::tools {

inline constexpr int kDefaultIntervalSeconds = 60;
// A day. Longer heartbeat intervals are typing mistakes; the collector's milliseconds (seconds * 1000) stay far
// below the 32-bit limit.
inline constexpr int kLongestIntervalSeconds = 86400;
// The collector reads at most 255 characters per line, the line feed included when it fits: the host, which
// the port follows, must leave room for its line feed or the port would read as empty. The unit key is the
// last line read from its file.
inline constexpr std::size_t kLongestHostBytes = 254;
inline constexpr std::size_t kLongestUnitKeyBytes = 255;

struct ConfigureValues {
  std::string host;     // system code page
  int port = 0;
  std::string unitKey;  // system code page; empty: no unit configured
  int intervalSeconds = kDefaultIntervalSeconds;
};

// Decimal digits only (no sign, no blanks), 1 to 65535.
int ParsePort(const std::string& text);
// Decimal digits only, 1 to kLongestIntervalSeconds.
int ParseIntervalSeconds(const std::string& text);
// Not empty, at most kLongestHostBytes, no blank or control character, no scheme or path.
void CheckHost(const std::string& ansi);
// At most kLongestUnitKeyBytes, no control character (line ends included); may be empty.
void CheckUnitKey(const std::string& ansi);

// True when the text survives the trip into the code page and back: no character is replaced or best-fitted.
bool FitsCodePage(std::wstring_view text, const platform::CodePage& codePage);

// File contents: two lines each, ended by CR LF, numbers in plain decimal.
std::string NetSetupBytes(const ConfigureValues& values);       // interval seconds, unit key
std::string NetworkSettingBytes(const ConfigureValues& values);  // host, port

}  // namespace quill::tools
