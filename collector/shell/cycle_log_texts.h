#pragma once
// Activity-log texts of the run cycle. The log holds bytes of the system code page (GBK) whatever code page
// the machine runs, so the texts are kept here as their GBK bytes; the tests check them against the UTF-8
// spelling shown beside each.
namespace quill::shell {

// "开始信息收集!"
inline constexpr char kLogCollectionStart[] = "\xBF\xAA\xCA\xBC\xD0\xC5\xCF\xA2\xCA\xD5\xBC\xAF!";

// "工作数据库出错，本次不发送数据！错误号：" followed by the store's result code in decimal.
inline constexpr char kLogStoreUnhealthy[] =
    "\xB9\xA4\xD7\xF7\xCA\xFD\xBE\xDD\xBF\xE2\xB3\xF6\xB4\xED\xA3\xAC\xB1\xBE\xB4\xCE\xB2\xBB\xB7\xA2\xCB\xCD"
    "\xCA\xFD\xBE\xDD\xA3\xA1\xB4\xED\xCE\xF3\xBA\xC5\xA3\xBA";

}  // namespace quill::shell
