#include "tests/server/test_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <regex>

#include "collector/store/schema.h"
#include "collector/store/sqlite_owners.h"

namespace quill::testing {
namespace {

constexpr auto kStartTimeout = std::chrono::seconds(20);

std::vector<std::string> WithFreePort(std::vector<std::string> options) {
  options.insert(options.begin(), {"--port", "0"});
  return options;
}

// Owns one socket descriptor.
class Socket {
 public:
  Socket() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {}
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

TestServer::TestServer(const std::vector<std::string>& options)
    : process_(QUILL_SERVER_PROGRAM, WithFreePort(options)) {
  if (!process_.Started()) {
    ADD_FAILURE() << "cannot start " << QUILL_SERVER_PROGRAM;
    return;
  }
  std::optional<std::string> line = process_.ReadLine(kStartTimeout);
  std::smatch match;
  static const std::regex kListening(R"(listening on 127\.0\.0\.1:([0-9]+))");
  if (!line || !std::regex_match(*line, match, kListening)) {
    ADD_FAILURE() << "quill-server did not print its address; first line: " << line.value_or("(none)");
    return;
  }
  port_ = std::stoi(match[1]);
  client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
  client_->set_connection_timeout(std::chrono::seconds(5));
  client_->set_read_timeout(std::chrono::seconds(10));
}

std::string TestServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string TestServer::Post(const std::string& path, const std::string& body) {
  if (!client_) return "no answer";
  httplib::Result result = client_->Post(path.c_str(), body, kFormType);
  if (!result) return "no answer";
  if (result->status != 200) return "HTTP " + std::to_string(result->status);
  return result->body;
}

std::string TestServer::PostLikeCollector(const std::string& path, const std::string& body) {
  Socket socket;
  if (socket.Get() < 0 || port_ == 0) return "no answer";
  timeval timeout{10, 0};
  setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port_));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return "no answer";
  std::string request = "POST " + path +
                        " HTTP/1.1\r\n"
                        "Content-Type:application/x-www-form-urlencoded; charset=UTF-8\r\n"
                        "User-Agent: Quillon\r\n"
                        "Host: 127.0.0.1:" +
                        std::to_string(port_) + "\r\nContent-Length: " + std::to_string(body.size()) +
                        "\r\nConnection: close\r\nCache-Control: no-cache\r\n\r\n" + body;
  if (send(socket.Get(), request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
    return "no answer";
  }
  std::string response;
  char chunk[4096];
  ssize_t got;
  while ((got = recv(socket.Get(), chunk, sizeof chunk, 0)) > 0) response.append(chunk, static_cast<size_t>(got));
  size_t headEnd = response.find("\r\n\r\n");
  if (headEnd == std::string::npos) return "no answer";
  if (response.compare(0, 13, "HTTP/1.1 200 ") != 0) return "HTTP " + response.substr(9, 3);
  return response.substr(headEnd + 4);
}

nlohmann::json TestServer::Computers() {
  if (!client_) return nullptr;
  httplib::Result result = client_->Get("/api/computers");
  if (!result || result->status != 200) return nullptr;
  return nlohmann::json::parse(result->body, nullptr, false);
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quill_server_XXXXXX").string();
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

void WriteCatalog(const std::filesystem::path& path, const std::vector<CatalogEntry>& entries) {
  sqlite3* raw = nullptr;
  sqlite3_open(path.c_str(), &raw);
  store::SqliteConnection connection(raw);
  for (const store::TableDefinition& table : store::StoreTables()) {
    ASSERT_EQ(sqlite3_exec(raw, store::CreateTableStatement(table).c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  }
  for (const CatalogEntry& entry : entries) {
    store::SqlText sql = store::FormatSql("INSERT INTO ST_Software (PK_Software, Code, Name, VersionName) "
                                          "VALUES ('%q', '%q', '%q', '%q')",
                                          entry.pkSoftware.c_str(), entry.pkSoftware.c_str(), entry.name.c_str(),
                                          entry.versionName.c_str());
    ASSERT_EQ(sqlite3_exec(raw, sql.get(), nullptr, nullptr, nullptr), SQLITE_OK);
  }
}

}  // namespace quill::testing
