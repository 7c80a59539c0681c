#pragma once
// Parts of the collector that are not in the program yet. Each says what it stands in for; none of them
// pretends to do the real work.
//  - the computer key and the adapter list come from the identity code (disk serial, IP Helper);
//  - the details list comes from the result query.
// Until then: no composed key (a site's softwareTool.lic must hold one), no adapters, an empty details list.
#include <string>

#include "collector/shell/activity_log.h"
#include "collector/shell/log_writer.h"

namespace quill::program {

// The activity log of this run as a LogWriter.
class RunLog final : public shell::LogWriter {
 public:
  explicit RunLog(std::string path) : path_(std::move(path)) {}
  void Write(const std::string& message) override { shell::WriteLogTo(path_, message); }

 private:
  std::string path_;
};

}  // namespace quill::program
