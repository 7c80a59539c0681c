#include "platform/reg_file.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "platform/code_page.h"
#include "platform/unicode.h"

namespace quill::platform {
namespace {

constexpr char kHeaderVersion5[] = "Windows Registry Editor Version 5.00";
constexpr char kHeaderRegedit4[] = "REGEDIT4";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
  size_t begin = 0, end = s.size();
  while (begin < end && IsBlank(s[begin])) ++begin;
  while (end > begin && IsBlank(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

bool EqualsIgnoreCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return i == a.size() && b[i] == '\0';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsTextType(std::uint32_t type) { return type == kRegSz || type == kRegExpandSz || type == kRegMultiSz; }

struct LogicalLine {
  int number = 0;
  std::string text;
};

// Reads a text line by line (CRLF, LF or CR), joining value lines that end in a backslash with the next line,
// as regedit wraps long hex lists. Lines are made one at a time, so an export of many megabytes is never held
// a second time as a list of lines.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  bool Next(LogicalLine& line) {
    std::string_view physical;
    if (!NextPhysical(physical)) return false;
    line.number = number_;
    line.text.assign(physical);
    std::string_view head = TrimBlanks(physical);
    bool continuable = !head.empty() && head[0] != '[' && head[0] != ';';
    // Appending in place keeps a long wrapped value linear in its size.
    while (continuable && pos_ < text_.size()) {
      size_t end = line.text.find_last_not_of(" \t");
      if (end == std::string::npos || line.text[end] != '\\') break;
      line.text.resize(end);
      std::string_view next;
      if (!NextPhysical(next)) break;
      size_t start = next.find_first_not_of(" \t");
      if (start != std::string_view::npos) line.text.append(next.substr(start));
    }
    return true;
  }

 private:
  bool NextPhysical(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find_first_of("\r\n", pos_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < text_.size()) pos_ += (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ? 2 : 1;
    ++number_;
    return true;
  }

  std::string_view text_;
  size_t pos_ = 0;
  int number_ = 0;
};

// Moves the reader past blank lines to the first line with text; false when there is none.
bool FirstTextLine(LineReader& reader, LogicalLine& line) {
  while (reader.Next(line)) {
    if (!TrimBlanks(line.text).empty()) return true;
  }
  return false;
}

class Parser {
 public:
  Parser(bool wideHexText, RegFile& file, RegFileError& error) : wide_(wideHexText), file_(file), error_(error) {}

  bool Run(LineReader& lines) {
    for (LogicalLine line; lines.Next(line);) {
      line_ = line.number;
      std::string text(TrimBlanks(line.text));
      if (text.empty() || text[0] == ';') continue;
      bool ok = text[0] == '[' ? KeyLine(text) : (text[0] == '"' || text[0] == '@') ? ValueLine(text) : Fail("unexpected text");
      if (!ok) return false;
    }
    return true;
  }

 private:
  bool Fail(const std::string& message) {
    error_.line = line_;
    error_.message = message;
    return false;
  }

  bool KeyLine(const std::string& text) {
    size_t close = text.rfind(']');
    if (close == std::string::npos) return Fail("key line without ']'");
    std::string inner = text.substr(1, close - 1);
    bool remove = !inner.empty() && inner[0] == '-';
    if (remove) inner.erase(0, 1);
    size_t slash = inner.find('\\');
    std::string rootName = inner.substr(0, slash);
    std::string path = slash == std::string::npos ? "" : inner.substr(slash + 1);
    // The path is relative to the root: surplus backslashes at either end name no key.
    while (!path.empty() && path.back() == '\\') path.pop_back();
    path.erase(0, path.find_first_not_of('\\'));

    std::optional<RegistryRoot> root;
    if (EqualsIgnoreCase(rootName, "HKEY_LOCAL_MACHINE") || EqualsIgnoreCase(rootName, "HKLM")) root = RegistryRoot::LocalMachine;
    else if (EqualsIgnoreCase(rootName, "HKEY_CURRENT_USER") || EqualsIgnoreCase(rootName, "HKCU")) root = RegistryRoot::CurrentUser;
    else if (EqualsIgnoreCase(rootName, "HKEY_CLASSES_ROOT") || EqualsIgnoreCase(rootName, "HKCR")) root = RegistryRoot::ClassesRoot;
    else if (EqualsIgnoreCase(rootName, "HKEY_USERS") || EqualsIgnoreCase(rootName, "HKU")) root = RegistryRoot::Users;
    else if (EqualsIgnoreCase(rootName, "HKEY_CURRENT_CONFIG") || EqualsIgnoreCase(rootName, "HKCC")) {
      // A whole-registry export holds this hardware-profile root too; nothing here reads it.
      current_ = nullptr;
      skipping_ = true;
      return true;
    } else {
      return Fail("unknown root key '" + rootName + "'");
    }
    skipping_ = false;
    file_.keys.push_back(RegFileKey{*root, path, remove, {}});
    current_ = remove ? nullptr : &file_.keys.back();
    return true;
  }

  // Reads a quoted text starting at text[pos] == '"'; pos ends after the closing quote.
  bool Quoted(const std::string& text, size_t& pos, std::string& out) {
    out.clear();
    for (++pos; pos < text.size(); ++pos) {
      char c = text[pos];
      if (c == '"') {
        ++pos;
        return true;
      }
      if (c == '\\' && pos + 1 < text.size()) {
        char next = text[pos + 1];
        if (next == '\\' || next == '"') {
          out.push_back(next);
          ++pos;
          continue;
        }
        if (next == 'n') {
          out.push_back('\n');
          ++pos;
          continue;
        }
      }
      out.push_back(c);  // other backslashes are kept as written
    }
    return Fail("text without closing quote");
  }

  bool HexList(const std::string& list, std::string& bytes) {
    bytes.clear();
    size_t pos = 0;
    while (pos < list.size()) {
      while (pos < list.size() && IsBlank(list[pos])) ++pos;
      if (pos >= list.size()) break;
      int high = HexDigit(list[pos]);
      if (high < 0) return Fail("bad hex byte");
      int value = high;
      ++pos;
      if (pos < list.size() && HexDigit(list[pos]) >= 0) value = value * 16 + HexDigit(list[pos++]);
      bytes.push_back(static_cast<char>(value));
      while (pos < list.size() && IsBlank(list[pos])) ++pos;
      if (pos < list.size()) {
        if (list[pos] != ',') return Fail("hex bytes must be separated by commas");
        ++pos;
      }
    }
    return true;
  }

  bool ValueLine(const std::string& text) {
    if (skipping_) return true;
    if (!current_) return Fail("value outside a key section");
    RegFileValue value;
    size_t pos = 0;
    if (text[0] == '@') {
      pos = 1;
    } else if (!Quoted(text, pos, value.name)) {
      return false;
    }
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (pos >= text.size() || text[pos] != '=') return Fail("'=' expected after the value name");
    std::string data(TrimBlanks(std::string_view(text).substr(pos + 1)));

    if (data == "-") {
      value.remove = true;
    } else if (!data.empty() && data[0] == '"') {
      size_t p = 0;
      std::string s;
      if (!Quoted(data, p, s)) return false;
      if (!TrimBlanks(std::string_view(data).substr(p)).empty()) return Fail("text after the closing quote");
      value.type = kRegSz;
      value.data = s + '\0';
    } else if (data.compare(0, 6, "dword:") == 0) {
      std::string digits = data.substr(6);
      if (digits.empty() || digits.size() > 8) return Fail("dword needs 1 to 8 hex digits");
      std::uint32_t n = 0;
      for (char c : digits) {
        if (HexDigit(c) < 0) return Fail("bad dword digit");
        n = n * 16 + static_cast<std::uint32_t>(HexDigit(c));
      }
      value.type = kRegDword;
      for (int i = 0; i < 4; ++i) value.data.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    } else if (data.compare(0, 3, "hex") == 0) {
      size_t colon = data.find(':');
      if (colon == std::string::npos) return Fail("':' expected after hex");
      std::string kind = data.substr(3, colon - 3);
      if (kind.empty()) {
        value.type = kRegBinary;
      } else {
        if (kind.size() < 3 || kind.front() != '(' || kind.back() != ')' || kind.size() > 10) return Fail("bad hex(type)");
        std::uint32_t type = 0;
        for (size_t i = 1; i + 1 < kind.size(); ++i) {
          if (HexDigit(kind[i]) < 0) return Fail("bad hex(type)");
          type = type * 16 + static_cast<std::uint32_t>(HexDigit(kind[i]));
        }
        value.type = type;
      }
      if (!HexList(data.substr(colon + 1), value.data)) return false;
      if (IsTextType(value.type)) {
        // Version 5 files list text as UTF-16LE; REGEDIT4 files in the ANSI code page.
        value.data = wide_ ? Utf16LeToUtf8(value.data) : AnsiToUtf8(value.data);
      }
    } else {
      return Fail("unknown value data");
    }
    current_->values.push_back(std::move(value));
    return true;
  }

  bool wide_;
  RegFile& file_;
  RegFileError& error_;
  RegFileKey* current_ = nullptr;
  bool skipping_ = false;
  int line_ = 0;
};

}  // namespace

namespace {

// The file's bytes as UTF-8 text, and whether a byte-order mark said what they are.
bool DecodeContent(const std::string& content, std::string& text, bool& hasBom, RegFileError& error) {
  hasBom = false;
  if (content.size() >= 2 && static_cast<unsigned char>(content[0]) == 0xFF &&
      static_cast<unsigned char>(content[1]) == 0xFE) {
    text = Utf16LeToUtf8(std::string_view(content).substr(2));
    hasBom = true;
  } else if (content.size() >= 2 && static_cast<unsigned char>(content[0]) == 0xFE &&
             static_cast<unsigned char>(content[1]) == 0xFF) {
    error.message = "UTF-16 big-endian files are not supported";
    return false;
  } else if (content.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    text = content.substr(3);
    hasBom = true;
  } else {
    text = content;
  }
  return true;
}

bool ParseText(std::string text, bool hasBom, RegFile& file, RegFileError& error) {
  LogicalLine first;
  LineReader reader(text);
  if (!FirstTextLine(reader, first)) {
    error.message = "empty file";
    return false;
  }
  const std::string_view header = TrimBlanks(first.text);
  bool wide = true;
  if (header == kHeaderRegedit4) {
    wide = false;
    if (!hasBom) {
      // REGEDIT4 files are written in the ANSI code page.
      text = AnsiToUtf8(text);
      reader = LineReader(text);
      (void)FirstTextLine(reader, first);
    }
  } else if (header != kHeaderVersion5) {
    error.line = first.number;
    error.message = "not a registry export (header missing)";
    return false;
  }
  Parser parser(wide, file, error);
  if (!parser.Run(reader)) {
    file = RegFile{};
    return false;
  }
  return true;
}

}  // namespace

bool ParseRegFile(const std::string& content, RegFile& file, RegFileError& error) {
  file = RegFile{};
  error = RegFileError{};
  std::string text;
  bool hasBom = false;
  return DecodeContent(content, text, hasBom, error) && ParseText(std::move(text), hasBom, file, error);
}

bool ReadRegFile(const std::string& path, RegFile& file, RegFileError& error) {
  file = RegFile{};
  error = RegFileError{};
  std::string text;
  bool hasBom = false;
  {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      error = RegFileError{0, "cannot open " + path};
      return false;
    }
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
      error = RegFileError{0, "cannot read " + path};
      return false;
    }
    // The file's bytes are let go as soon as they are decoded: an export of UTF-16 is twice its text.
    if (!DecodeContent(content, text, hasBom, error)) return false;
  }
  return ParseText(std::move(text), hasBom, file, error);
}

}  // namespace quill::platform
