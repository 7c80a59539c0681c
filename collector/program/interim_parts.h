#pragma once
// Parts of the collector that are not in the program yet. Each says what it stands in for; none of them
// pretends to do the real work.
//  - the computer key and the adapter list come from the identity code (disk serial, IP Helper);
//  - the heartbeat and the upload go through the server exchange (WinInet);
//  - the details list comes from the result query.
// Until then: no composed key (a site's softwareTool.lic must hold one), no adapters, heartbeats that never
// ask for an inspection (the exchange is not logged either), an empty details list.
#include <string>

#include "collector/shell/activity_log.h"
#include "collector/shell/log_writer.h"
#include "collector/shell/server_link.h"

namespace quill::program {

class ServerLinkNotConnected final : public shell::ServerLink {
 public:
  bool Heartbeat(const std::string&) override { return false; }
  bool Upload(const std::string&) override { return false; }
};

// The activity log of this run as a LogWriter.
class RunLog final : public shell::LogWriter {
 public:
  explicit RunLog(std::string path) : path_(std::move(path)) {}
  void Write(const std::string& message) override { shell::WriteLogTo(path_, message); }

 private:
  std::string path_;
};

}  // namespace quill::program
