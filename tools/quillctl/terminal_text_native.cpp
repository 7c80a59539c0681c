#include <unistd.h>

#include <cstdio>

#include "platform/code_page.h"
#include "tools/quillctl/terminal_text.h"

namespace quill::tools {

std::string FromTerminal(const std::string& text) { return platform::Utf8ToAnsi(text); }
std::string ToTerminal(const std::string& ansi) { return platform::AnsiToUtf8(ansi); }
void UseBinaryStdout() {}
bool StderrIsTerminal() { return ::isatty(::fileno(stderr)) == 1; }

}  // namespace quill::tools
