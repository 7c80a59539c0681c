#pragma once
// The server exchange's code-page conversions in one place: its log texts and messages are bytes in the system
// ANSI code page, its request bodies UTF-8.
#include <string>

namespace quill::shell {

// A wide literal as bytes in the system ANSI code page (GBK on the target machines).
std::string AnsiFromWide(const std::wstring& wide);

// Text in the system ANSI code page as UTF-8, converted whole, whatever its length.
std::string Utf8FromAnsi(const std::string& ansi);

}  // namespace quill::shell
