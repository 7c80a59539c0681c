#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <memory>

#include "platform/code_page.h"
#include "tools/quillctl/configure_values.h"
#include "tools/quillctl/terminal_text.h"

namespace quill::tools {
namespace {

struct LocalFreeDeleter {
  void operator()(LPWSTR* block) const noexcept { LocalFree(block); }
};

}  // namespace

// Console programs receive their arguments in the ANSI code page and write bytes the console shows in it.
std::string FromTerminal(const std::string& text) { return text; }
std::string ToTerminal(const std::string& ansi) { return ansi; }
void UseBinaryStdout() { _setmode(_fileno(stdout), _O_BINARY); }
// A console answers GetConsoleMode; a file, a pipe or the NUL device (which _isatty takes for a terminal)
// does not.
bool StderrIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

// argv has already been through the ANSI conversion, which replaces what the code page lacks: only the wide
// command line still shows what was typed.
std::optional<std::string> FirstInexactArgument(int /*argc*/, char** /*argv*/) {
  int count = 0;
  std::unique_ptr<LPWSTR, LocalFreeDeleter> args(CommandLineToArgvW(GetCommandLineW(), &count));
  if (!args) return std::nullopt;
  const platform::CodePage& codePage = platform::SystemCodePage();
  for (int i = 1; i < count; ++i) {
    const std::wstring_view arg = args.get()[i];
    if (!FitsCodePage(arg, codePage)) return codePage.FromWide(arg);
  }
  return std::nullopt;
}

}  // namespace quill::tools
