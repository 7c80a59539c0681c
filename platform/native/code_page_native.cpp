// The ANSI code page natively: GBK (code page 936), as on the target machines, through iconv.
#include "platform/code_page.h"
#include "platform/native/iconv.h"
#include "platform/unicode.h"

namespace quill::platform {
namespace {

class GbkCodePage final : public CodePage {
 public:
  std::wstring ToWide(std::string_view ansi) const override {
    return Utf8ToWide(Iconv("UTF-8", "CP936").Convert(std::string(ansi)));
  }
  std::string FromWide(std::wstring_view wide) const override {
    return Iconv("CP936", "UTF-8").Convert(WideToUtf8(wide));
  }
  bool IsLeadByte(unsigned char byte) const override { return byte >= 0x81 && byte <= 0xFE; }
};

}  // namespace

const CodePage& SystemCodePage() {
  static const GbkCodePage codePage;
  return codePage;
}

}  // namespace quill::platform
