#pragma once
// A log writer for tests: keeps every message in order.
#include <string>
#include <vector>

#include "collector/shell/log_writer.h"

namespace quill::testing {

class RecordingLogWriter final : public shell::LogWriter {
 public:
  std::vector<std::string> lines;
  void Write(const std::string& message) override { lines.push_back(message); }
};

}  // namespace quill::testing
