// Linux is no Windows: there is no Windows version to report. The installed memory is Linux's own.
#include <unistd.h>

#include "platform/machine_facts.h"

namespace quill::platform {
namespace {

class NativeMachineFacts final : public MachineFacts {
 public:
  SystemStatus ReadWindowsVersion(WindowsVersion&) override { return {kErrorNotSupported}; }
  SystemStatus ReadPhysicalMemory(std::uint64_t& bytes) override {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return {kErrorNotSupported};
    bytes = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
    return {};
  }
};

}  // namespace

MachineFacts& SystemMachineFacts() {
  static NativeMachineFacts facts;
  return facts;
}

}  // namespace quill::platform
