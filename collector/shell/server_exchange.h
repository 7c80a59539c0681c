#pragma once
// The collector's exchange with the management server over HTTP form posts: the heartbeat and the upload,
// each logged before it starts and with its reply and outcome after.
#include <string>

#include "collector/shell/log_writer.h"
#include "collector/shell/server_link.h"
#include "platform/code_page.h"
#include "platform/http_client.h"

namespace quill::shell {

// The collector's name, sent as the user agent.
inline constexpr char kCollectorAgent[] = "Quillon";

class ServerExchange final : public ServerLink {
 public:
  // Host and port as configured (the port in decimal digits); paths without their leading "/", such as
  // "api/Client/Heartbeat". Texts are sent and logged in `codePage`. The client, the code page and the log must
  // outlive the exchange.
  ServerExchange(platform::HttpClient& http, const platform::CodePage& codePage, LogWriter& log, std::string serverHost, std::string serverPort,
                 std::string heartbeatPath, std::string postDataPath, std::string agent = kCollectorAgent);

  bool Heartbeat(const std::string& terminalKey) override;
  bool Upload(const std::string& uploadText) override;

 private:
  std::string UrlOf(const std::string& path) const;
  // Posts the ANSI text as the form body and logs the reply with its outcome; returns PostForm's result.
  bool Exchange(const std::string& path, const std::string& ansiText, std::string& reply);

  platform::HttpClient& http_;
  const platform::CodePage& codePage_;
  LogWriter& log_;
  std::string serverHost_;
  std::string serverPort_;
  std::string heartbeatPath_;
  std::string postDataPath_;
  std::string agent_;
};

}  // namespace quill::shell
