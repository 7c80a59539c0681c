#pragma once
// Messages of the collector: modal message boxes without owner window, OK button.
#include <windows.h>

#include "platform/notifier.h"

namespace quill::program {

class MessageBoxNotifier final : public platform::Notifier {
 public:
  void Notify(const std::wstring& text, const std::wstring& caption) override {
    MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_OK);
  }
};

}  // namespace quill::program
