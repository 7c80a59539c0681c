#pragma once
// Conversions between the Unicode forms: UTF-8, UTF-16 and wide text (UTF-16 on Windows, UTF-32 elsewhere).
// Malformed input never stops a conversion: each broken unit or sequence becomes U+FFFD.
#include <string>
#include <string_view>

namespace quill::platform {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
// UTF-16LE bytes (as a .reg file holds them) -> UTF-8. A trailing odd byte is dropped.
std::string Utf16LeToUtf8(std::string_view bytes);

std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

}  // namespace quill::platform
