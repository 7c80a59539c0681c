#include "tools/quillctl/stderr_notifier.h"

#include "platform/unicode.h"

namespace quill::tools {

void StderrNotifier::Notify(const std::wstring& text, const std::wstring& caption) {
  std::string line = "quillctl: ";
  if (!caption.empty()) line += platform::WideToUtf8(caption) + ": ";
  line += platform::WideToUtf8(text);
  // One line whatever the text holds.
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  line.push_back('\n');
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fflush(out_);
}

}  // namespace quill::tools
