#pragma once
// The code-page concern: the system ANSI code page (GBK, 936, on the target machines) in which every text of
// the collector is held. Its conversions to wide and UTF-8 text live here and nowhere else.
#include <string>
#include <string_view>

namespace quill::platform {

class CodePage {
 public:
  virtual ~CodePage() = default;
  // ANSI bytes <-> wide text. Bytes the code page does not define become a replacement character.
  virtual std::wstring ToWide(std::string_view ansi) const = 0;
  virtual std::string FromWide(std::wstring_view wide) const = 0;
  // True when the byte opens a two-byte character.
  virtual bool IsLeadByte(unsigned char byte) const = 0;
};

// The ANSI code page of this build: the system's on Windows, GBK natively.
const CodePage& SystemCodePage();

// Conversions between an ANSI code page (by default the system's) and wide or UTF-8 text.
std::wstring AnsiToWide(std::string_view ansi, const CodePage& codePage = SystemCodePage());
std::string WideToAnsi(std::wstring_view wide, const CodePage& codePage = SystemCodePage());
std::string AnsiToUtf8(std::string_view ansi, const CodePage& codePage = SystemCodePage());
std::string Utf8ToAnsi(std::string_view utf8, const CodePage& codePage = SystemCodePage());

}  // namespace quill::platform
