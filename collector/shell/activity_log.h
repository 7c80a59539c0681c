#pragma once
// The activity log: the collector's only record of its work. One file per run in the temporary folder; each
// record is a time-stamp line and a line of 43 hyphens with the message appended. The file is opened and
// closed for every record so that others can read it in between.
#include <string>

#include "collector/shell/log_writer.h"
#include "platform/clock.h"
#include "platform/temp_files.h"

namespace quill::shell {

// A file larger than this is emptied before the next record; there is no backup copy.
inline constexpr long kLogSizeLimit = 1000000;
// Pause between the size check and the write.
inline constexpr unsigned kLogWritePauseMs = 10;

// The bytes of one record, CR LF line ends included; line feeds inside the message become CR LF as well.
std::string FormatLogRecord(const platform::LocalTime& time, const std::string& message);

// Start-up: a new empty file whose name starts with "Log_" in the temporary folder, for this run's log. Its
// path, or "" (so that nothing gets logged) when no file could be created.
std::string CreateLogFile(platform::TempFiles& tempFiles);

class ActivityLog final : public LogWriter {
 public:
  // Records go to the file at `path`, stamped with the clock's local time; the clock also makes the pause.
  ActivityLog(std::string path, platform::Clock& clock);

  // Appends one record; a file that cannot be opened or written is skipped.
  void Write(const std::string& ansiMessage) override;
  // The same, telling whether the record reached the file.
  [[nodiscard]] bool TryWrite(const std::string& ansiMessage);

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  platform::Clock& clock_;
};

}  // namespace quill::shell
