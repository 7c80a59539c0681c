#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "tools/quillctl/terminal_text.h"

namespace quill::tools {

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

}  // namespace quill::tools
