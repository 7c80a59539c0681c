#pragma once
// Temporary files for tests: the real temporary folder of this build, with the names handed out and the
// removals asked for recorded, and with failures on demand.
#include <string>
#include <vector>

#include "platform/temp_files.h"

namespace quill::testing {

class FakeTempFiles final : public platform::TempFiles {
 public:
  // ERROR_ACCESS_DENIED, the code a removal fails with when another program holds the file.
  static constexpr std::uint32_t kAccessDenied = 5;

  std::string Create(const std::string& prefix) override {
    ++createCalls;
    if (failCreate) return "";
    std::string path = nextName.empty() ? platform::SystemTempFiles().Create(prefix) : nextName;
    if (!path.empty()) created.push_back(path);
    return path;
  }

  platform::FileResult TruncateAndDelete(const std::string& path) override {
    removals.push_back(path);
    if (failRemoval) return platform::FileResult{kAccessDenied};
    return platform::SystemTempFiles().TruncateAndDelete(path);
  }

  std::string nextName;      // when set, Create answers this path (without creating it)
  bool failCreate = false;   // Create answers ""
  bool failRemoval = false;  // TruncateAndDelete fails and leaves the file alone

  int createCalls = 0;
  std::vector<std::string> created;   // every path handed out
  std::vector<std::string> removals;  // every path asked to be removed
};

}  // namespace quill::testing
