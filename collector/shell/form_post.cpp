#include "collector/shell/form_post.h"

#include <cstdint>

#include "collector/shell/url_parts.h"

namespace quill::shell {
namespace {

using platform::HttpStage;

std::string FailureNumbered(const platform::CodePage& codePage, std::uint32_t systemError) {
  // The number is written as the signed 32-bit value of the code.
  return codePage.FromWide(L"向服务器post失败！错误号：") + std::to_string(static_cast<std::int32_t>(systemError));
}

std::string ServerError(const platform::CodePage& codePage, std::uint32_t status) {
  return codePage.FromWide(L"网站服务器错误:") + std::to_string(status);
}

}  // namespace

std::string FormBody(const std::string& ansiText, const platform::CodePage& codePage) {
  return "Data=" + platform::AnsiToUtf8(ansiText, codePage);
}

bool PostForm(platform::HttpClient& http, const platform::CodePage& codePage, LogWriter& log,
              const std::string& agent, const std::string& url, const std::string& body, std::string& reply,
              std::string& message) {
  message = codePage.FromWide(L"提交成功完成！");

  auto parts = SplitHttpUrl(url);
  if (!parts) {
    message = url + codePage.FromWide(L"不是有效有网络地址！");
    return false;
  }
  log.Write(parts->host + ":" + std::to_string(parts->port));

  platform::FormPost request{agent, parts->host, parts->port, parts->objectPath, kFormHeaderLine, body};
  const platform::FormPostResult result = http.Post(request);
  switch (result.failedStage) {
    case HttpStage::None:
      break;
    case HttpStage::Connect:
      message = codePage.FromWide(L"对不起，连接服务器失败！");
      return false;
    case HttpStage::OpenRequest:
      message = codePage.FromWide(L"找不到网络地址") + url;
      return false;
    case HttpStage::StatusQuery:
      // The answer came but its status could not be read: a server error without a number.
      message = ServerError(codePage, 0);
      return false;
    case HttpStage::BodyRead:
      reply += result.body;
      message = FailureNumbered(codePage, result.systemError);
      return false;
    case HttpStage::Session:
    case HttpStage::Send:
      message = FailureNumbered(codePage, result.systemError);
      return false;
  }

  if (!result.statusRead || result.status < 200 || result.status >= 300) {
    message = ServerError(codePage, result.statusRead ? result.status : 0);
    return false;
  }
  reply += result.body;
  return true;
}

}  // namespace quill::shell
