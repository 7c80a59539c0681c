#pragma once
// The HTTP seam: one form POST to a server, answered with the status and the body, or with the stage that
// failed and the system's error code. platform/win32 implements it with WinInet; the native build has no HTTP
// client of its own, and tests script the answers.

#include <cstdint>
#include <memory>
#include <string>

namespace quill::platform {

// The steps of one POST, in the order they run. None: the server answered (whatever its status).
enum class HttpStage { None, Session, Connect, OpenRequest, Send, StatusQuery, BodyRead };

struct FormPost {
  std::string agent;       // the program's name, sent as the user agent
  std::string host;        // server name or address
  std::uint16_t port = 80;
  std::string objectPath;  // "/api/..."
  std::string headerLine;  // one extra header line, without line end
  std::string body;        // sent as is: its length is its byte count
};

struct [[nodiscard]] FormPostResult {
  HttpStage failedStage = HttpStage::None;
  std::uint32_t systemError = 0;  // GetLastError() of the failed step (WinInet codes are 12000 and up)
  bool statusRead = false;
  std::uint32_t status = 0;       // valid when statusRead
  // Read only for a status in 200-299: the other answers' bodies are never used. After a failed read it holds
  // what arrived before the failure.
  std::string body;

  bool Succeeded() const { return failedStage == HttpStage::None; }
};

// Limits on each wait of a POST. Without them a server that accepts and never answers would hold the caller
// for ever.
struct HttpTimeouts {
  std::uint32_t connectMs = 30000;
  std::uint32_t sendMs = 30000;
  // Per wait for data, not for the whole answer: a server that takes its time over a large upload still gets
  // a minute between packets.
  std::uint32_t receiveMs = 60000;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // One POST with a new session and connection; nothing is kept between calls. Redirects are not followed:
  // a 3xx comes back as its status.
  virtual FormPostResult Post(const FormPost& request) = 0;
};

// The client of this build: WinInet on Windows; natively one whose every POST fails at the session stage.
std::unique_ptr<HttpClient> MakeSystemHttpClient(const HttpTimeouts& timeouts = {});

}  // namespace quill::platform
