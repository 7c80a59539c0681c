#pragma once
// Where the collector's shell writes its records: the activity log in operation, a recorder in tests.
#include <string>

namespace quill::shell {

class LogWriter {
 public:
  virtual ~LogWriter() = default;
  // One record with the given message (bytes in the system ANSI code page). A record that cannot be written is
  // dropped: the caller's work goes on.
  virtual void Write(const std::string& message) = 0;
};

}  // namespace quill::shell
