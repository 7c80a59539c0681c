#include "collector/shell/upload_text.h"

namespace quill::shell {

std::string UploadTextHead(const std::string& terminalKey, const std::string& adapterList) {
  return terminalKey + "$" + adapterList;
}

std::string UploadTextTail(const TextRows& analysisRows) {
  std::string tail = "$";
  for (std::size_t r = 0; r < analysisRows.size(); ++r) {
    if (r > 0) tail += "$";
    const std::vector<std::string>& row = analysisRows[r];
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) tail += "^";
      tail += row[c];
    }
  }
  return tail;
}

}  // namespace quill::shell
