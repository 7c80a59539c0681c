// Text for an attached debugger through OutputDebugStringA.
#include <windows.h>

#include "platform/debug_output.h"

namespace quill::platform {
namespace {

class Win32DebugOutput final : public DebugOutput {
 public:
  void Write(const std::string& ansiText) override { OutputDebugStringA(ansiText.c_str()); }
};

}  // namespace

DebugOutput& SystemDebugOutput() {
  static Win32DebugOutput output;
  return output;
}

}  // namespace quill::platform
