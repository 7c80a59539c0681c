#pragma once
// The terminal's encoding at the tool's edges: arguments arrive in it and plain output goes out in it. On
// Windows that is the ANSI code page itself; natively it is UTF-8, converted from and to the ANSI code page
// (GBK) that the collector's logic works in.
#include <string>

namespace quill::tools {

std::string FromTerminal(const std::string& text);
std::string ToTerminal(const std::string& ansi);
// Output goes out byte for byte (no CR added before line feeds), so both builds print the same bytes.
void UseBinaryStdout();
// True when stderr is a terminal (a console on Windows), not a file or a pipe.
bool StderrIsTerminal();

}  // namespace quill::tools
