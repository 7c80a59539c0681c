#include "tools/quill-server/request_log.h"

namespace quill::server {

std::unique_ptr<RequestLog> RequestLog::Open(const std::string& path, Clock clock, std::string& error) {
  if (path.empty()) return std::make_unique<RequestLog>(nullptr, stderr, std::move(clock));
  std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "a"));
  if (!file) {
    error = "cannot open the log file " + path;
    return nullptr;
  }
  std::FILE* out = file.get();
  return std::make_unique<RequestLog>(std::move(file), out, std::move(clock));
}

void RequestLog::Request(std::string_view method, std::string_view path, int status, std::string_view summary) {
  std::string line = LogValue(method, 16);
  line += ' ';
  line += LogValue(path, 200);
  line += ' ';
  line += std::to_string(status);
  if (!summary.empty()) {
    line += ' ';
    line += summary;
  }
  Line(line);
}

void RequestLog::Note(std::string_view text) { Line(text); }

void RequestLog::Line(std::string_view text) {
  std::string line = UtcTimeText(clock_());
  line += ' ';
  line += text;
  line += '\n';
  std::lock_guard lock(mutex_);
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fflush(out_);
}

std::string LogValue(std::string_view text, size_t limit) {
  bool cut = text.size() > limit;
  if (cut) {
    size_t end = limit;
    // Step back over continuation bytes so a character is never split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text = text.substr(0, end);
  }
  std::string value;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      value += "\\x";
      value += kHex[byte >> 4];
      value += kHex[byte & 0x0F];
    } else {
      value += c;
    }
  }
  if (cut) value += "...";
  return value;
}

}  // namespace quill::server
