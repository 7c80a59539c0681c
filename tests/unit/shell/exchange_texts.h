#pragma once
// The server exchange's texts as GBK bytes, written out independently of the code-page conversion under test.
#include <string>

namespace quill::shell::testing {

inline const std::string kSuccess = "\xCC\xE1\xBD\xBB\xB3\xC9\xB9\xA6\xCD\xEA\xB3\xC9\xA3\xA1";  // 提交成功完成！
inline const std::string kInvalidAddress =  // 不是有效有网络地址！
    "\xB2\xBB\xCA\xC7\xD3\xD0\xD0\xA7\xD3\xD0\xCD\xF8\xC2\xE7\xB5\xD8\xD6\xB7\xA3\xA1";
inline const std::string kConnectFailed =  // 对不起，连接服务器失败！
    "\xB6\xD4\xB2\xBB\xC6\xF0\xA3\xAC\xC1\xAC\xBD\xD3\xB7\xFE\xCE\xF1\xC6\xF7\xCA\xA7\xB0\xDC\xA3\xA1";
inline const std::string kAddressNotFound = "\xD5\xD2\xB2\xBB\xB5\xBD\xCD\xF8\xC2\xE7\xB5\xD8\xD6\xB7";  // 找不到网络地址
inline const std::string kServerError = "\xCD\xF8\xD5\xBE\xB7\xFE\xCE\xF1\xC6\xF7\xB4\xED\xCE\xF3:";  // 网站服务器错误:
inline const std::string kPostFailed =  // 向服务器post失败！错误号：
    "\xCF\xF2\xB7\xFE\xCE\xF1\xC6\xF7" "post" "\xCA\xA7\xB0\xDC\xA3\xA1\xB4\xED\xCE\xF3\xBA\xC5\xA3\xBA";
inline const std::string kHeartbeatStart =  // 开始获取管理服务器状态信息！
    "\xBF\xAA\xCA\xBC\xBB\xF1\xC8\xA1\xB9\xDC\xC0\xED\xB7\xFE\xCE\xF1\xC6\xF7\xD7\xB4\xCC\xAC\xD0\xC5\xCF\xA2\xA3\xA1";
inline const std::string kUploadStart = "\xBF\xAA\xCA\xBC\xB7\xA2\xCB\xCD\xCA\xFD\xBE\xDD\xA3\xA1";  // 开始发送数据！

inline const std::string kHeaderLine = "Content-Type:application/x-www-form-urlencoded; charset=UTF-8";

// "中" in GBK and in UTF-8.
inline const std::string kZhongGbk = "\xD6\xD0";
inline const std::string kZhongUtf8 = "\xE4\xB8\xAD";

inline std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

}  // namespace quill::shell::testing
