#include "collector/shell/url_parts.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace quill::shell {
namespace {

constexpr std::string_view kScheme = "http://";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

std::optional<std::uint16_t> ParsePort(std::string_view digits) {
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  unsigned value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  if (value == 0 || value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

}  // namespace

std::optional<UrlParts> SplitHttpUrl(const std::string& url) {
  std::string_view rest(url);
  if (!StartsWithNoCase(rest, kScheme)) return std::nullopt;
  rest.remove_prefix(kScheme.size());

  const size_t slash = rest.find('/');
  std::string_view authority = rest.substr(0, slash);
  UrlParts parts;
  parts.objectPath = slash == std::string_view::npos ? std::string("/") : std::string(rest.substr(slash));

  // The host never holds a colon here (no IPv6 literals), so the first one starts the port.
  const size_t colon = authority.find(':');
  if (colon != std::string_view::npos) {
    auto port = ParsePort(authority.substr(colon + 1));
    if (!port) return std::nullopt;
    parts.port = *port;
    authority = authority.substr(0, colon);
  }
  if (authority.empty()) return std::nullopt;
  parts.host = std::string(authority);
  return parts;
}

}  // namespace quill::shell
