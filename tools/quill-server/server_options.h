#pragma once
#include <optional>
#include <string>

#include "tools/quill-server/inspection_schedule.h"

namespace quill::server {

struct ServerOptions {
  int port = 8080;  // 0: a free port, chosen by the system
  std::string dbPath;                        // empty: in memory
  InspectMode inspect = InspectMode::kOnce;
  std::optional<std::string> exitPassword;  // UTF-8, as typed on the command line
  std::string catalogPath;                   // empty: no catalog
  std::string logPath;                       // empty: standard error
};

}  // namespace quill::server
