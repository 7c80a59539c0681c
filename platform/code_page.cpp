#include "platform/code_page.h"

#include "platform/unicode.h"

namespace quill::platform {

std::wstring AnsiToWide(std::string_view ansi) { return SystemCodePage().ToWide(ansi); }
std::string WideToAnsi(std::wstring_view wide) { return SystemCodePage().FromWide(wide); }
std::string AnsiToUtf8(std::string_view ansi) { return WideToUtf8(AnsiToWide(ansi)); }
std::string Utf8ToAnsi(std::string_view utf8) { return WideToAnsi(Utf8ToWide(utf8)); }

}  // namespace quill::platform
