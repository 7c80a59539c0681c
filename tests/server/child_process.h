#pragma once
// A program started by a test, with its standard output on a pipe the test reads with a deadline. The child
// is ended (SIGTERM, then SIGKILL) and reaped when the owner goes, so no test leaves a process behind.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quill::testing {

class ChildProcess {
 public:
  // Starts `program` with `arguments`; standard error goes to `stderrPath` (empty: the test's own). Null pid on
  // failure (Started() is false).
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& stderrPath = "");
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }

  // The next line of standard output without its line end; nothing at end of output or after the timeout.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
  // Everything still to come on standard output until the child closes it; nothing after the timeout.
  std::optional<std::string> ReadToEnd(std::chrono::milliseconds timeout);

  // Sends SIGTERM and waits (bounded) for the exit: its exit code, 128 + signal number when a signal ended it,
  // or -1 when it had to be killed.
  int Stop();
  // Waits (bounded) for the child to end on its own; same results as Stop.
  int Wait(std::chrono::milliseconds timeout);

 private:
  // Reads what is available within the deadline into buffer_; false at end of output or time-out.
  bool Fill(std::chrono::steady_clock::time_point deadline);

  pid_t pid_ = -1;
  int stdout_ = -1;
  bool outputEnded_ = false;
  std::string buffer_;
};

}  // namespace quill::testing
