#pragma once
// Activity-log texts of the run cycle, as bytes in the system code page like every log record.
#include <string>

#include "collector/shell/exchange_code_page.h"

namespace quill::shell {

inline std::string LogCollectionStart() { return AnsiFromWide(L"开始信息收集!"); }

// Followed by the store's result code in decimal.
inline std::string LogStoreUnhealthy(int code) {
  return AnsiFromWide(L"工作数据库出错，本次不发送数据！错误号：") + std::to_string(code);
}

}  // namespace quill::shell
