#include "collector/shell/server_exchange.h"

#include <array>
#include <utility>

#include "collector/shell/form_post.h"

namespace quill::shell {
namespace {

// Upload replies after which the next heartbeat may start a cycle.
constexpr std::array<const char*, 4> kUploadAccepted = {"1000", "1002", "1003", "1004"};

}  // namespace

ServerExchange::ServerExchange(platform::HttpClient& http, const platform::CodePage& codePage, LogWriter& log,
                               std::string serverHost, std::string serverPort, std::string heartbeatPath,
                               std::string postDataPath, std::string agent)
    : http_(http),
      codePage_(codePage),
      log_(log),
      serverHost_(std::move(serverHost)),
      serverPort_(std::move(serverPort)),
      heartbeatPath_(std::move(heartbeatPath)),
      postDataPath_(std::move(postDataPath)),
      agent_(std::move(agent)) {}

std::string ServerExchange::UrlOf(const std::string& path) const {
  return "http://" + serverHost_ + ":" + serverPort_ + "/" + path;
}

bool ServerExchange::Exchange(const std::string& path, const std::string& ansiText, std::string& reply) {
  std::string message;
  const bool posted = PostForm(http_, codePage_, log_, agent_, UrlOf(path), FormBody(ansiText, codePage_), reply, message);
  log_.Write(reply + ":" + message);
  return posted;
}

bool ServerExchange::Heartbeat(const std::string& terminalKey) {
  log_.Write(codePage_.FromWide(L"开始获取管理服务器状态信息！"));
  std::string reply;
  const bool posted = Exchange(heartbeatPath_, terminalKey, reply);
  return posted && reply == "1";
}

bool ServerExchange::Upload(const std::string& uploadText) {
  log_.Write(codePage_.FromWide(L"开始发送数据！"));
  std::string reply;
  // The reply counts even when the post failed: a body read that broke off may still have brought it.
  (void)Exchange(postDataPath_, uploadText, reply);
  for (const char* accepted : kUploadAccepted)
    if (reply == accepted) return true;
  return false;
}

}  // namespace quill::shell
