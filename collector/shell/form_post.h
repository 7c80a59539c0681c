#pragma once
// One form POST to the management server, its outcome put in words for the activity log. The heartbeat, the
// upload and the exit-password check all go through it.
#include <string>

#include "collector/shell/log_writer.h"
#include "platform/code_page.h"
#include "platform/http_client.h"

namespace quill::shell {

// The one extra header line of every form post, exactly so (no blank after the colon).
inline constexpr char kFormHeaderLine[] = "Content-Type:application/x-www-form-urlencoded; charset=UTF-8";

// The request body for a text in the ANSI code page: "Data=" and the text's UTF-8 bytes, unescaped.
std::string FormBody(const std::string& ansiText, const platform::CodePage& codePage);

// POSTs `body` to `url` ("http://host:port/path") as `agent`. Logs "host:port" once the URL is split. True when
// the server answered with a status in 200-299 and its body was read; the body is appended to `reply` (on a
// failed read, what arrived before it). `message` is overwritten with the outcome in words (ANSI bytes):
// success, an invalid URL, no connection, a request that could not be opened, the status of a server error
// (0 when it could not be read), or the system's error code of any other failure, an expired time-out among
// them. The messages are put in `codePage`.
bool PostForm(platform::HttpClient& http, const platform::CodePage& codePage, LogWriter& log,
              const std::string& agent, const std::string& url, const std::string& body, std::string& reply,
              std::string& message);

}  // namespace quill::shell
