#pragma once
// Splits the server URLs the collector composes ("http://" host ":" port "/" path) into what a connection
// needs.
#include <cstdint>
#include <optional>
#include <string>

namespace quill::shell {

struct UrlParts {
  std::string host;
  std::uint16_t port = 80;
  std::string objectPath;  // starts with "/"

  bool operator==(const UrlParts&) const = default;
};

// Accepts "http://host[:port][/path]": the scheme in any case, a non-empty host, a port of 1 to 65535 written
// with one to five digits (80 when absent), and the rest from the first "/" on as the object path ("/" when
// there is none). Anything else, an empty port or another scheme included, gives nothing.
std::optional<UrlParts> SplitHttpUrl(const std::string& url);

}  // namespace quill::shell
