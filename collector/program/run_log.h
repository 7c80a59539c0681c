#pragma once
// The activity log of this run as the LogWriter the shell's objects write to.
#include <string>
#include <utility>

#include "collector/shell/activity_log.h"
#include "collector/shell/log_writer.h"

namespace quill::program {

class RunLog final : public shell::LogWriter {
 public:
  explicit RunLog(std::string path) : path_(std::move(path)) {}
  void Write(const std::string& message) override { shell::WriteLogTo(path_, message); }

 private:
  std::string path_;
};

}  // namespace quill::program
