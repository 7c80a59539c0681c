// The HTTP seam over WinInet.
#include <windows.h>
#include <wininet.h>

#include <array>

#include "platform/http_client.h"
#include "platform/win32/unique_hinternet.h"

namespace quill::platform {
namespace {

using win32::UniqueHinternet;

// EXISTING_CONNECT: reuse a connection the session already holds to the same server.
// NO_AUTO_REDIRECT: WinInet would otherwise follow a 3xx answer to a POST with a GET to the new place and
// report that request's status; the caller must see the redirect itself.
// RELOAD: the answer always comes from the server, never from the Internet cache. WinInet does not answer a
// POST from its cache anyway; the flag makes sure of it and adds nothing to the request.
// No NO_CACHE_WRITE: Wine answers it with an extra "Cache-Control: no-cache" header, and a cached POST answer
// is never read back, so it could not change a reply.
constexpr DWORD kRequestFlags = INTERNET_FLAG_EXISTING_CONNECT | INTERNET_FLAG_NO_AUTO_REDIRECT | INTERNET_FLAG_RELOAD;
// Context value handed to WinInet; no status callback uses it.
constexpr DWORD_PTR kContext = 1;
constexpr DWORD kChunkSize = 4096;

class WinInetHttpClient final : public HttpClient {
 public:
  explicit WinInetHttpClient(const HttpTimeouts& timeouts) : timeouts_(timeouts) {}

  FormPostResult Post(const FormPost& request) override {
    FormPostResult result;
    auto fail = [&result](HttpStage stage) {
      result.failedStage = stage;
      result.systemError = GetLastError();
      return result;
    };

    // The system's proxy settings apply, as for every other program of the user.
    UniqueHinternet session(InternetOpenA(request.agent.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!session) return fail(HttpStage::Session);

    UniqueHinternet connection(InternetConnectA(session.get(), request.host.c_str(), request.port, nullptr, nullptr,
                                                INTERNET_SERVICE_HTTP, 0, kContext));
    if (!connection) return fail(HttpStage::Connect);
    // Time-outs set on the session handle are ignored by some WinInet implementations (Wine's among them);
    // the connection passes its own to the requests it opens, and the request gets them again to be sure.
    ApplyTimeouts(connection.get());

    UniqueHinternet handle(HttpOpenRequestA(connection.get(), "POST", request.objectPath.c_str(), nullptr, nullptr,
                                            nullptr, kRequestFlags, kContext));
    if (!handle) return fail(HttpStage::OpenRequest);
    ApplyTimeouts(handle.get());

    if (!HttpSendRequestA(handle.get(), request.headerLine.c_str(), static_cast<DWORD>(request.headerLine.size()),
                          const_cast<char*>(request.body.data()), static_cast<DWORD>(request.body.size())))
      return fail(HttpStage::Send);

    DWORD status = 0;
    if (!QueryNumber(handle.get(), HTTP_QUERY_STATUS_CODE, status)) return fail(HttpStage::StatusQuery);
    if (status < 100) {
      // No status line came: the server closed or reset the connection without answering. Windows fails the
      // send then; Wine reports an answer with status 0, which must not pass for a server's status.
      SetLastError(ERROR_HTTP_INVALID_SERVER_RESPONSE);
      return fail(HttpStage::Send);
    }
    result.statusRead = true;
    result.status = status;
    if (status < 200 || status >= 300) return result;

    std::array<char, kChunkSize> chunk;
    for (;;) {
      DWORD got = 0;
      if (!InternetReadFile(handle.get(), chunk.data(), kChunkSize, &got)) return fail(HttpStage::BodyRead);
      if (got == 0) break;
      result.body.append(chunk.data(), got);
    }
    // A connection that breaks off inside the body can end the reads as if the body were complete (Wine does
    // so); a shorter body than the server announced is a broken answer, not a reply.
    DWORD announced = 0;
    if (QueryNumber(handle.get(), HTTP_QUERY_CONTENT_LENGTH, announced) && result.body.size() < announced) {
      SetLastError(ERROR_INTERNET_CONNECTION_ABORTED);
      return fail(HttpStage::BodyRead);
    }
    return result;
  }

 private:
  void ApplyTimeouts(HINTERNET handle) const {
    // A time-out that can't be set leaves the system default; the POST itself can still work.
    SetOption(handle, INTERNET_OPTION_CONNECT_TIMEOUT, timeouts_.connectMs);
    SetOption(handle, INTERNET_OPTION_SEND_TIMEOUT, timeouts_.sendMs);
    SetOption(handle, INTERNET_OPTION_RECEIVE_TIMEOUT, timeouts_.receiveMs);
  }
  static bool QueryNumber(HINTERNET handle, DWORD info, DWORD& value) {
    DWORD size = sizeof value;
    return HttpQueryInfoA(handle, info | HTTP_QUERY_FLAG_NUMBER, &value, &size, nullptr) != FALSE;
  }
  static void SetOption(HINTERNET handle, DWORD option, DWORD value) {
    InternetSetOptionA(handle, option, &value, sizeof value);
  }

  HttpTimeouts timeouts_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeSystemHttpClient(const HttpTimeouts& timeouts) {
  return std::make_unique<WinInetHttpClient>(timeouts);
}

}  // namespace quill::platform
