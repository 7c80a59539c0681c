#pragma once
// The terminal's encoding at the tool's edges: arguments arrive in it and plain output goes out in it. On
// Windows that is the ANSI code page itself; natively it is UTF-8, converted from and to the ANSI code page
// (GBK) that the collector's logic works in.
#include <optional>
#include <string>

namespace quill::tools {

std::string FromTerminal(const std::string& text);
std::string ToTerminal(const std::string& ansi);
// Output goes out byte for byte (no CR added before line feeds), so both builds print the same bytes.
void UseBinaryStdout();
// The first argument after the program's name that holds a character the ANSI code page cannot represent (it
// would arrive replaced or best-fitted), as the terminal shows it; nothing when every argument converts exactly.
// On Windows the arguments are taken from the wide command line, before the C runtime's conversion.
std::optional<std::string> FirstInexactArgument(int argc, char** argv);
// True when stderr is a terminal (a console on Windows), not a file or a pipe.
bool StderrIsTerminal();

}  // namespace quill::tools
