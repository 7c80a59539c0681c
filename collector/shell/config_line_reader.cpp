#include "collector/shell/config_line_reader.h"

namespace quill::shell {

// Binary mode, so that the line-end rule below is ours and not the C library's of the build at hand.
ConfigLineReader::ConfigLineReader(const std::string& path) : file_(platform::OpenFile(path, "rb")) {}

int ConfigLineReader::ReadChar() {
  int c = std::getc(file_.get());
  if (c != '\r') return c;
  int next = std::getc(file_.get());
  if (next == '\n') return '\n';
  if (next != EOF) std::ungetc(next, file_.get());
  return '\r';
}

std::string ConfigLineReader::ReadLine() {
  std::string line;
  if (!file_) return line;
  while (line.size() < kConfigLineBufferSize - 1) {
    int c = ReadChar();
    if (c == EOF) break;
    line.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  if (!line.empty() && line.back() == '\n') line.pop_back();
  std::size_t nul = line.find('\0');
  if (nul != std::string::npos) line.resize(nul);
  return line;
}

}  // namespace quill::shell
