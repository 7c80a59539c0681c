#pragma once
// One line per request: time, method, path, status and a short summary; flushed at once so a script or a
// person following the file sees each request as it is answered.
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "tools/quill-server/time_text.h"

namespace quill::server {

class RequestLog {
 public:
  // Appends to the file, or writes to standard error for an empty path. Null when the file cannot be opened,
  // with the reason in `error`.
  static std::unique_ptr<RequestLog> Open(const std::string& path, Clock clock, std::string& error);

  struct FileClose {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
  };
  RequestLog(std::unique_ptr<std::FILE, FileClose> file, std::FILE* out, Clock clock)
      : file_(std::move(file)), out_(out), clock_(std::move(clock)) {}

  void Request(std::string_view method, std::string_view path, int status, std::string_view summary);
  // A line about the server itself (start, stop).
  void Note(std::string_view text);

 private:
  void Line(std::string_view text);

  std::unique_ptr<std::FILE, FileClose> file_;  // null when writing to standard error
  std::FILE* out_;
  Clock clock_;
  std::mutex mutex_;  // requests are answered on several threads; lines must not interleave
};

// A value from a request, made fit for one log line: control characters shown as \xNN, and cut after
// `limit` bytes (at a UTF-8 character boundary) with "..." appended.
std::string LogValue(std::string_view text, size_t limit = 64);

}  // namespace quill::server
