#include "platform/unicode.h"

namespace quill::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Calls emit(code point) for every character of the UTF-8 text; each byte of a malformed sequence gives one
// replacement character.
template <typename Emit>
void DecodeUtf8(std::string_view utf8, Emit emit) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const std::size_t extra =
        b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 4;
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = extra < 4 && i + extra < utf8.size();
    for (std::size_t k = 1; ok && k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(utf8[i + k]);
      ok = (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok || cp > 0x10FFFF || IsSurrogate(cp)) {
      emit(kReplacement);
      ++i;
      continue;
    }
    i += extra + 1;
    emit(cp);
  }
}

// Calls emit(code point) for every character of UTF-16 code units given by unit(i), i < count; unpaired
// surrogates become replacement characters.
template <typename Unit, typename Emit>
void DecodeUtf16(std::size_t count, Unit unit, Emit emit) {
  for (std::size_t i = 0; i < count; ++i) {
    const char32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      emit(0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else {
      emit(IsSurrogate(u) ? kReplacement : u);
    }
  }
}

template <typename CharT>
void AppendUtf16(std::basic_string<CharT>& out, char32_t cp) {
  if (cp >= 0x10000) {
    cp -= 0x10000;
    out.push_back(static_cast<CharT>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<CharT>(0xDC00 + (cp & 0x3FF)));
  } else {
    out.push_back(static_cast<CharT>(cp));
  }
}

// Wide text is UTF-16 where wchar_t has two bytes (Windows) and UTF-32 where it has four.
constexpr bool kWideIsUtf16 = sizeof(wchar_t) == 2;

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  DecodeUtf8(utf8, [&](char32_t cp) { AppendUtf16(out, cp); });
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  DecodeUtf16(utf16.size(), [&](std::size_t i) { return utf16[i]; }, [&](char32_t cp) { AppendUtf8(out, cp); });
  return out;
}

std::string Utf16LeToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  auto unit = [&](std::size_t i) {
    return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                 (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  };
  DecodeUtf16(bytes.size() / 2, unit, [&](char32_t cp) { AppendUtf8(out, cp); });
  return out;
}

std::wstring Utf8ToWide(std::string_view utf8) {
  std::wstring out;
  out.reserve(utf8.size());
  DecodeUtf8(utf8, [&](char32_t cp) {
    if constexpr (kWideIsUtf16) {
      AppendUtf16(out, cp);
    } else {
      out.push_back(static_cast<wchar_t>(cp));
    }
  });
  return out;
}

std::string WideToUtf8(std::wstring_view wide) {
  std::string out;
  out.reserve(wide.size());
  auto emit = [&](char32_t cp) { AppendUtf8(out, cp); };
  if constexpr (kWideIsUtf16) {
    DecodeUtf16(wide.size(), [&](std::size_t i) { return static_cast<char16_t>(wide[i]); }, emit);
  } else {
    for (wchar_t c : wide) {
      const auto cp = static_cast<char32_t>(c);
      emit(cp > 0x10FFFF || IsSurrogate(cp) ? kReplacement : cp);
    }
  }
  return out;
}

}  // namespace quill::platform
