#include "collector/shell/terminal_info_file.h"

#include <cstdio>

#include "platform/unique_file.h"

namespace quill::shell {
namespace {

using platform::CloseFile;
using platform::OpenFile;
using platform::UniqueFile;

struct FirstLine {
  std::string text;      // without its line end
  std::string lineEnd;   // "\r\n", "\n" or "" when the file has no line feed
  std::string rest;      // everything after the line end
};

FirstLine SplitFirstLine(const std::string& bytes) {
  FirstLine line;
  const std::size_t feed = bytes.find('\n');
  if (feed == std::string::npos) {
    line.text = bytes;
    return line;
  }
  line.text = bytes.substr(0, feed);
  line.lineEnd = "\n";
  if (!line.text.empty() && line.text.back() == '\r') {
    line.text.pop_back();
    line.lineEnd = "\r\n";
  }
  line.rest = bytes.substr(feed + 1);
  return line;
}

// The configuration reader takes the value up to the first NUL byte, so such a line reads as empty too.
bool ReadsEmpty(const std::string& text) { return text.empty() || text.front() == '\0'; }

bool OnlyLineEnds(const std::string& text) { return text.find_first_not_of("\r\n") == std::string::npos; }

std::string ReadWhole(const std::string& path) {
  std::string bytes;
  UniqueFile file = OpenFile(path, "rb");
  if (!file) return bytes;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, n);
  return bytes;
}

}  // namespace

std::string TerminalInfoWithKey(const std::string& present, const std::string& key) {
  const FirstLine line = SplitFirstLine(present);
  if (!ReadsEmpty(line.text)) return present;
  if (OnlyLineEnds(line.rest)) return key;
  return key + line.lineEnd + line.rest;
}

bool WriteTerminalKey(const std::string& path, const std::string& key) {
  const std::string present = ReadWhole(path);
  const std::string updated = TerminalInfoWithKey(present, key);
  if (updated == present && !present.empty()) return true;  // a site's key stays; nothing to write
  UniqueFile file = OpenFile(path, "wb");
  if (!file) return false;
  const bool written = std::fwrite(updated.data(), 1, updated.size(), file.get()) == updated.size();
  return CloseFile(file) && written;
}

}  // namespace quill::shell
