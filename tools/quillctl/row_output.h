#pragma once
// One output line per row, in the two renderings the commands offer: tab-separated UTF-8 for scripts, and a
// readable line in the terminal's encoding. Fields are ANSI (GBK) text as the store holds them.
#include <initializer_list>
#include <string>

namespace quill::tools {

// Fields converted to UTF-8 and separated by tabs; a backslash, tab, line feed or carriage return inside a
// value is written \\, \t, \n or \r.
void AppendTsvLine(std::string& out, std::initializer_list<const std::string*> ansiFields);
// Two blanks, then the fields in the terminal's encoding separated by " | ".
void AppendTextLine(std::string& out, std::initializer_list<const std::string*> ansiFields);

}  // namespace quill::tools
