#include "tools/quillctl/row_output.h"

#include "platform/code_page.h"
#include "tools/quillctl/terminal_text.h"

namespace quill::tools {
namespace {

std::string EscapeTsvField(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

}  // namespace

void AppendTsvLine(std::string& out, std::initializer_list<const std::string*> ansiFields) {
  bool first = true;
  for (const std::string* field : ansiFields) {
    if (!first) out.push_back('\t');
    first = false;
    out += EscapeTsvField(platform::AnsiToUtf8(*field));
  }
  out.push_back('\n');
}

void AppendTextLine(std::string& out, std::initializer_list<const std::string*> ansiFields) {
  out += "  ";
  bool first = true;
  for (const std::string* field : ansiFields) {
    if (!first) out += " | ";
    first = false;
    out += ToTerminal(*field);
  }
  out.push_back('\n');
}

}  // namespace quill::tools
