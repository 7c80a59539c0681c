#include "collector/shell/url_parts.h"

#include <gtest/gtest.h>

namespace quill::shell {
namespace {

struct UrlCase {
  const char* url;
  std::optional<UrlParts> expected;
};

TEST(SplitHttpUrl, SplitsHostPortAndPath) {
  const UrlCase cases[] = {
      {"http://192.168.1.5:8080/api/Client/Heartbeat", UrlParts{"192.168.1.5", 8080, "/api/Client/Heartbeat"}},
      {"HTTP://Server:80/api/Computer/PostData", UrlParts{"Server", 80, "/api/Computer/PostData"}},
      {"http://server/api", UrlParts{"server", 80, "/api"}},
      {"http://server:8080", UrlParts{"server", 8080, "/"}},
      {"http://server:0080/", UrlParts{"server", 80, "/"}},
      {"http://server:65535/a:b/c", UrlParts{"server", 65535, "/a:b/c"}},
      {"http://server:1//x", UrlParts{"server", 1, "//x"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitHttpUrl(c.url), c.expected) << c.url;
}

TEST(SplitHttpUrl, RejectsWhatIsNoHttpAddress) {
  const char* cases[] = {
      "",
      "server:80/api",
      "https://server:443/api",
      "ftp://server/api",
      "http://",
      "http://:80/api",
      "http:///api",
      "http://server:/api",
      "http://server:0/api",
      "http://server:65536/api",
      "http://server:123456/api",
      "http://server:8o/api",
      "http://server:-1/api",
      "http://server: 80/api",
      "http://a:b:80/api",
  };
  for (const char* url : cases) EXPECT_EQ(SplitHttpUrl(url), std::nullopt) << url;
}

}  // namespace
}  // namespace quill::shell
