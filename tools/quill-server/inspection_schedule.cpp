#include "tools/quill-server/inspection_schedule.h"

namespace quill::server {

bool InspectionSchedule::Due(const std::string& terminalKey) {
  switch (mode_) {
    case InspectMode::kAlways:
      return true;
    case InspectMode::kNever:
      return false;
    case InspectMode::kOnce:
      break;
  }
  std::lock_guard lock(mutex_);
  return served_.insert(terminalKey).second;
}

}  // namespace quill::server
