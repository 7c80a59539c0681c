#pragma once
// quill-server as a test starts it: the real program on a free port of 127.0.0.1, driven over HTTP.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/server/child_process.h"

namespace quill::testing {

// The content type the collector and the tray agent send with every post.
inline constexpr const char* kFormType = "application/x-www-form-urlencoded; charset=UTF-8";

class TestServer {
 public:
  // Starts the program with `--port 0` and the options; a failure to start is reported to the current test and
  // leaves Port() at 0.
  explicit TestServer(const std::vector<std::string>& options);

  int Port() const { return port_; }
  std::string Url(const std::string& path) const;

  // Posts the body as it is; the reply body, or "HTTP <status>" for a status other than 200, or "no answer".
  std::string Post(const std::string& path, const std::string& body);
  // Posts "Data=" + text.
  std::string PostData(const std::string& path, const std::string& text) { return Post(path, "Data=" + text); }
  // Posts the body over a plain socket with the request head the collector's WinInet sends, byte for byte:
  // its content-type line has no blank after the colon. Same results as Post.
  std::string PostLikeCollector(const std::string& path, const std::string& body);
  // GET /api/computers, parsed; null when it fails.
  nlohmann::json Computers();

  // SIGTERM and wait: the program's exit code.
  int Stop() { return process_.Stop(); }

 private:
  ChildProcess process_;
  int port_ = 0;
  std::unique_ptr<httplib::Client> client_;
};

// An empty folder under the system temporary folder, removed with everything in it when the owner goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct CatalogEntry {
  std::string pkSoftware;  // texts in GBK, as the catalog file keeps them
  std::string name;
  std::string versionName;
};

// A plain catalog file with the store's seven tables and these ST_Software rows.
void WriteCatalog(const std::filesystem::path& path, const std::vector<CatalogEntry>& entries);

}  // namespace quill::testing
