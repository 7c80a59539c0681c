#include "collector/shell/activity_log.h"

#include <cstdio>
#include <utility>

#include "platform/unique_file.h"

namespace quill::shell {
namespace {

using platform::CloseFile;
using platform::OpenFile;
using platform::UniqueFile;

constexpr char kSeparator[] = "-------------------------------------------";
static_assert(sizeof kSeparator - 1 == 43);

// The file is written in binary mode so that both builds produce the same bytes; the CR LF line ends are
// ours, as a text-mode stream would have made them.
void AppendWithCrLf(std::string& out, const std::string& text) {
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
}

// Size of an open file, or -1 when it cannot be told (past what ftell reports, for one).
long SizeOf(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  return std::ftell(file);
}

void Truncate(const std::string& path) { UniqueFile emptied = OpenFile(path, "wb"); }

}  // namespace

std::string FormatLogRecord(const platform::LocalTime& time, const std::string& message) {
  char stamp[80];  // room for six full ints
  std::snprintf(stamp, sizeof stamp, "%4d/%02d/%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                time.minute, time.second);
  std::string record;
  AppendWithCrLf(record, std::string(stamp) + "\n" + kSeparator);
  AppendWithCrLf(record, message + "\n");
  return record;
}

std::string CreateLogFile(platform::TempFiles& tempFiles) {
  std::string path = tempFiles.Create("Log_");
  if (path.empty()) return "";
  UniqueFile file = OpenFile(path, "w+b");
  if (!file || !CloseFile(file)) return "";
  return path;
}

ActivityLog::ActivityLog(std::string path, platform::Clock& clock) : path_(std::move(path)), clock_(clock) {}

void ActivityLog::Write(const std::string& ansiMessage) { (void)TryWrite(ansiMessage); }

bool ActivityLog::TryWrite(const std::string& ansiMessage) {
  const std::string record = FormatLogRecord(clock_.Now(), ansiMessage);

  long size = 0;
  {
    UniqueFile file = OpenFile(path_, "ab");
    if (!file) return false;
    size = SizeOf(file.get());
  }
  // A size that cannot be told is taken as past the limit.
  if (size < 0 || size > kLogSizeLimit) Truncate(path_);

  clock_.Sleep(kLogWritePauseMs);

  UniqueFile file = OpenFile(path_, "ab");
  if (!file) return false;
  const bool written = std::fwrite(record.data(), 1, record.size(), file.get()) == record.size();
  return CloseFile(file) && written;
}

}  // namespace quill::shell
