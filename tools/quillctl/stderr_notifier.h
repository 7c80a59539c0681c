#pragma once
// quillctl's notifier: what the collector would show in a message box becomes one line on stderr,
// "quillctl: <caption>: <text>" in UTF-8 (a caption left empty is left out).
#include <cstdio>
#include <string>

#include "platform/notifier.h"

namespace quill::tools {

class StderrNotifier final : public platform::Notifier {
 public:
  explicit StderrNotifier(std::FILE* out = stderr) : out_(out) {}
  void Notify(const std::wstring& text, const std::wstring& caption) override;

 private:
  std::FILE* out_;
};

}  // namespace quill::tools
