// Natively no Windows program can be started or ended.
#include <cerrno>

#include "platform/process_control.h"

namespace quill::platform {
namespace {

class NoProcessControl final : public ProcessControl {
 public:
  ProcessResult Start(const std::string&, const std::string&) override { return {false, ENOSYS}; }
  ProcessResult TerminateFirst(const std::string&, std::uint32_t) override { return {false, ENOSYS}; }
};

}  // namespace

ProcessControl& SystemProcessControl() {
  static NoProcessControl control;
  return control;
}

}  // namespace quill::platform
