#include "collector/shell/exchange_code_page.h"

#include "platform/host.h"
#include "platform/text.h"

namespace quill::shell {

std::string AnsiFromWide(const std::wstring& wide) {
  return platform::CurrentHost().Utf8ToAnsi(platform::WideToUtf8(wide));
}

std::string Utf8FromAnsi(const std::string& ansi) { return platform::CurrentHost().AnsiToUtf8(ansi); }

}  // namespace quill::shell
