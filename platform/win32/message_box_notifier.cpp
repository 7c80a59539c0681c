#include "platform/win32/message_box_notifier.h"

#include <windows.h>

namespace quill::platform::win32 {

void MessageBoxNotifier::Notify(const std::wstring& text, const std::wstring& caption) {
  MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_OK);
}

}  // namespace quill::platform::win32
