#include <unistd.h>

#include <cstdio>

#include "platform/code_page.h"
#include "platform/unicode.h"
#include "tools/quillctl/configure_values.h"
#include "tools/quillctl/terminal_text.h"

namespace quill::tools {

std::string FromTerminal(const std::string& text) { return platform::Utf8ToAnsi(text); }
std::string ToTerminal(const std::string& ansi) { return platform::AnsiToUtf8(ansi); }
void UseBinaryStdout() {}
bool StderrIsTerminal() { return ::isatty(::fileno(stderr)) == 1; }

std::optional<std::string> FirstInexactArgument(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!FitsCodePage(platform::Utf8ToWide(argv[i]), platform::SystemCodePage())) return std::string(argv[i]);
  }
  return std::nullopt;
}

}  // namespace quill::tools
