// quill-server's page as a browser shows it: headless Chromium loads it after an upload and dumps the DOM.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "tests/server/test_server.h"

namespace quill::testing {
namespace {

// The chromium program on PATH (Debian's package), or nothing.
std::optional<std::string> FindChromium() {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    std::string program = folder + "/chromium";
    if (!folder.empty() && access(program.c_str(), X_OK) == 0) return program;
  }
  return std::nullopt;
}

TEST(QuillServerPage, ShowsAnUploadedComputerWithItsMatchedSoftware) {
  std::optional<std::string> chromium = FindChromium();
  if (!chromium) GTEST_SKIP() << "chromium is not installed (Debian package chromium, listed in scripts/setup.sh)";

  TempFolder folder;
  std::filesystem::path catalog = folder.Path() / "catalog.db";
  // 金山词霸 / 专业版 in GBK, as the catalog keeps them.
  WriteCatalog(catalog, {{"S01", "\xBD\xF0\xC9\xBD\xB4\xCA\xB0\xD4", "\xD7\xA8\xD2\xB5\xB0\xE6"},
                         {"S02", "Tools & <b>more</b>", "1.0"}});
  TestServer server({"--catalog", catalog.string()});
  ASSERT_NE(server.Port(), 0);
  ASSERT_EQ(server.PostData("/api/Computer/PostData",
                            "WINE-PC-7$192.168.1.5#00-1A-2B-3C-4D-5E$"
                            "S01^2021-03-04^金山词霸 2009^2009^$"
                            "S02^^<i>tool</i>^1.0^"),
            "1000");

  // Run as root in a container: no sandbox; nothing that reaches beyond 127.0.0.1; a fresh profile.
  ChildProcess browser(*chromium,
                       {"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                        "--disable-background-networking", "--disable-component-update", "--disable-sync",
                        "--disable-dev-shm-usage", "--user-data-dir=" + (folder.Path() / "profile").string(),
                        "--dump-dom", server.Url("/")},
                       (folder.Path() / "chromium.log").string());
  ASSERT_TRUE(browser.Started());
  std::optional<std::string> dom = browser.ReadToEnd(std::chrono::seconds(90));
  ASSERT_TRUE(dom.has_value()) << "chromium did not finish the page in time";
  EXPECT_EQ(browser.Wait(std::chrono::seconds(30)), 0);

  EXPECT_NE(dom->find("<h2 class=\"terminal-key\">WINE-PC-7</h2>"), std::string::npos) << *dom;
  EXPECT_NE(dom->find("<td>金山词霸</td><td>专业版</td><td>S01</td><td>金山词霸 2009</td>"), std::string::npos)
      << *dom;
  EXPECT_NE(dom->find("<td>00-1A-2B-3C-4D-5E</td>"), std::string::npos) << *dom;
  // Texts from the catalog and the upload stay text: no element is made of them.
  EXPECT_NE(dom->find("<td>Tools &amp; &lt;b&gt;more&lt;/b&gt;</td>"), std::string::npos) << *dom;
  EXPECT_NE(dom->find("<td>&lt;i&gt;tool&lt;/i&gt;</td>"), std::string::npos) << *dom;
  EXPECT_EQ(dom->find("<i>"), std::string::npos);
  EXPECT_EQ(dom->find("<b>"), std::string::npos);
}

}  // namespace
}  // namespace quill::testing
