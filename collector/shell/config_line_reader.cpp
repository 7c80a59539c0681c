#include "collector/shell/config_line_reader.h"

namespace quill::shell {
namespace {

// Text mode ends the input at this byte (Ctrl-Z), which old editors write at the end of a file.
constexpr int kCtrlZ = 0x1A;

}  // namespace

// Binary mode, so that the line-end rule below is ours and not the C library's of the build at hand.
ConfigLineReader::ConfigLineReader(const std::string& path) : file_(platform::OpenFile(path, "rb")) {}

int ConfigLineReader::ReadByte() {
  if (ended_) return EOF;
  const int c = std::getc(file_.get());
  if (c != kCtrlZ) return c;
  ended_ = true;
  return EOF;
}

int ConfigLineReader::ReadChar() {
  const int c = ReadByte();
  if (c != '\r') return c;
  const int next = ReadByte();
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
