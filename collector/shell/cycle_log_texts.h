#pragma once
// Activity-log texts of the run cycle, as bytes in the system code page like every log record.
#include <string>

#include "platform/code_page.h"

namespace quill::shell {

inline std::string LogCollectionStart(const platform::CodePage& codePage) {
  return platform::WideToAnsi(L"开始信息收集!", codePage);
}

// Followed by the store's result code in decimal.
inline std::string LogStoreUnhealthy(const platform::CodePage& codePage, int code) {
  return platform::WideToAnsi(L"工作数据库出错，本次不发送数据！错误号：", codePage) + std::to_string(code);
}

}  // namespace quill::shell
