// The window programs' notifier: a modal message box without owner that returns once the user pressed OK.
// A second thread plays the user: it finds the box by its caption, reads its text and presses OK.
#include "platform/win32/message_box_notifier.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace quill::platform {
namespace {

struct SeenBox {
  std::wstring text;
  bool hasOwner = true;
  bool found = false;
};

// Waits up to ten seconds for a top-level window with this caption, then answers it with OK.
SeenBox PressOkOn(const std::wstring& caption) {
  SeenBox seen;
  for (int attempt = 0; attempt < 1000 && !seen.found; ++attempt) {
    HWND box = FindWindowW(nullptr, caption.c_str());
    if (!box) {
      Sleep(10);
      continue;
    }
    wchar_t text[256] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 256);  // the static text of a message box
    seen.text = text;
    seen.hasOwner = GetWindow(box, GW_OWNER) != nullptr;
    seen.found = true;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }
  return seen;
}

TEST(MessageBoxNotifier, ShowsTheTextUnderItsCaptionUntilOk) {
  const std::wstring caption = L"系统提示 " + std::to_wstring(GetCurrentProcessId());
  SeenBox seen;
  std::thread user([&] { seen = PressOkOn(caption); });
  win32::MessageBoxNotifier notifier;
  notifier.Notify(L"操作权限不够！", caption);  // returns only when the box is closed
  user.join();
  ASSERT_TRUE(seen.found);
  EXPECT_EQ(seen.text, L"操作权限不够！");
  EXPECT_FALSE(seen.hasOwner);
}

}  // namespace
}  // namespace quill::platform
