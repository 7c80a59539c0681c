#pragma once
// Debugger output for tests: every line kept.
#include <string>
#include <vector>

#include "platform/debug_output.h"

namespace quill::testing {

class RecordingDebugOutput final : public platform::DebugOutput {
 public:
  void Write(const std::string& ansiText) override { lines.push_back(ansiText); }
  std::vector<std::string> lines;
};

}  // namespace quill::testing
