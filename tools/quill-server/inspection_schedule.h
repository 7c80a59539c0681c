#pragma once
// Decides the heartbeat reply: whether the computer that sent it should inspect now.
#include <mutex>
#include <set>
#include <string>

namespace quill::server {

enum class InspectMode {
  kAlways,  // every heartbeat
  kOnce,    // the first heartbeat of each terminal key after the server started
  kNever,
};

class InspectionSchedule {
 public:
  explicit InspectionSchedule(InspectMode mode) : mode_(mode) {}

  // True when an inspection is due for this key; in once mode it also marks the key as served. Heartbeats
  // arrive on several server threads at once, so two racing heartbeats of one key still get one "1".
  bool Due(const std::string& terminalKey);

 private:
  InspectMode mode_;
  std::mutex mutex_;
  std::set<std::string> served_;
};

}  // namespace quill::server
