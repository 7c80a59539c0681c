#pragma once
// The run cycle's view of the management server: the heartbeat question and the upload of a result. The
// server exchange implements it over HTTP; tests script it.
#include <string>

namespace quill::shell {

class ServerLink {
 public:
  virtual ~ServerLink() = default;
  // Asks whether this computer is to be inspected now; true only when the server answered exactly "1".
  // Logs the request and its outcome.
  virtual bool Heartbeat(const std::string& terminalKey) = 0;
  // Posts the upload text (system ANSI code page). True when the server's reply lets the next heartbeat run
  // a cycle ("1000", "1002", "1003" or "1004"). Logs the request and its outcome.
  virtual bool Upload(const std::string& uploadText) = 0;
};

}  // namespace quill::shell
