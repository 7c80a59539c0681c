#pragma once
// COM for the tool's lifetime: on Windows, enters COM on the main thread and sets the process's default COM
// security once, as the collector and the tray agent do at start-up (the WMI seam relies on it). Natively
// there is no COM and this does nothing.
#include <memory>

namespace quill::tools {

class ComSession {
 public:
  ComSession();
  ~ComSession();
  ComSession(const ComSession&) = delete;
  ComSession& operator=(const ComSession&) = delete;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quill::tools
