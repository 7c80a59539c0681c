#include "platform/code_page.h"

#include "platform/unicode.h"

namespace quill::platform {

std::wstring AnsiToWide(std::string_view ansi, const CodePage& codePage) { return codePage.ToWide(ansi); }
std::string WideToAnsi(std::wstring_view wide, const CodePage& codePage) { return codePage.FromWide(wide); }
std::string AnsiToUtf8(std::string_view ansi, const CodePage& codePage) { return WideToUtf8(codePage.ToWide(ansi)); }
std::string Utf8ToAnsi(std::string_view utf8, const CodePage& codePage) { return codePage.FromWide(Utf8ToWide(utf8)); }

}  // namespace quill::platform
