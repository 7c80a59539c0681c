#pragma once
// A code page for tests: single bytes map to the Unicode characters of the same number (Latin-1), and the
// lead bytes are whichever the test names. It lets a test walk text by other lead bytes than GBK's.
#include <set>
#include <string_view>
#include <utility>
#include <string>

#include "platform/code_page.h"

namespace quill::testing {

class FakeCodePage final : public platform::CodePage {
 public:
  explicit FakeCodePage(std::set<unsigned char> leadBytes = {}) : leadBytes_(std::move(leadBytes)) {}

  std::wstring ToWide(std::string_view ansi) const override {
    std::wstring wide;
    for (char c : ansi) wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return wide;
  }
  std::string FromWide(std::wstring_view wide) const override {
    std::string ansi;
    for (wchar_t c : wide) ansi.push_back(static_cast<unsigned>(c) < 0x100 ? static_cast<char>(c) : '?');
    return ansi;
  }
  bool IsLeadByte(unsigned char byte) const override { return leadBytes_.count(byte) > 0; }

 private:
  std::set<unsigned char> leadBytes_;
};

}  // namespace quill::testing
