#include "tools/quillctl/stop_command.h"

#include <cstdio>

#include "tools/quillctl/tool_error.h"

namespace quill::tools {
namespace {

constexpr const char* kInOrder[] = {"Quilltray.exe", "Quillon.exe"};
// About five seconds per program: more than Windows needs to tear down a terminated process.
constexpr int kAttempts = 100;
constexpr unsigned kPauseMilliseconds = 50;

// Terminates processes of this exact name until the system reports none. A process just terminated may still
// be listed (and refuse a second termination) until it is gone; every attempt is followed by a pause.
bool EndAll(platform::ProcessControl& processes, platform::Clock& clock, const char* fileName) {
  platform::ProcessResult last{};
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    last = processes.TerminateFirst(fileName, 0);
    if (!last.ok && last.systemError == platform::kProcessNotFound) return true;
    clock.Sleep(kPauseMilliseconds);
  }
  std::fprintf(stderr, "quillctl: could not end %s (error %u)\n", fileName, static_cast<unsigned>(last.systemError));
  return false;
}

}  // namespace

int StopCommand(platform::ProcessControl& processes, platform::Clock& clock) {
  bool allEnded = true;
  for (const char* fileName : kInOrder) allEnded = EndAll(processes, clock, fileName) && allEnded;
  return allEnded ? kExitOk : kExitFailure;
}

}  // namespace quill::tools
