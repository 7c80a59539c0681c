#pragma once
// Text for an attached debugger (OutputDebugString on Windows; dropped elsewhere). Nothing a user sees.
#include <string>

namespace quill::platform {

class DebugOutput {
 public:
  virtual ~DebugOutput() = default;
  virtual void Write(const std::string& ansiText) = 0;
};

// The debugger channel of this build.
DebugOutput& SystemDebugOutput();

}  // namespace quill::platform
