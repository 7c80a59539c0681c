#pragma once
// The notifier of the window programs (collector and tray agent): a modal message box without owner window
// and with an OK button, which returns when the user has closed it.
#include "platform/notifier.h"

namespace quill::platform::win32 {

class MessageBoxNotifier final : public Notifier {
 public:
  void Notify(const std::wstring& text, const std::wstring& caption) override;
};

}  // namespace quill::platform::win32
