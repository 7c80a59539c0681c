#include "platform/win32/system_menu.h"

#include <string>

namespace quill::platform::win32 {

void AppendAboutItem(HWND window, HINSTANCE instance, UINT textId, UINT commandId) {
  const wchar_t* text = nullptr;
  // With a zero buffer size LoadStringW hands out a pointer to the resource text itself (not terminated).
  const int length = LoadStringW(instance, textId, reinterpret_cast<wchar_t*>(&text), 0);
  HMENU menu = GetSystemMenu(window, FALSE);
  if (length <= 0 || !menu) return;
  const std::wstring item(text, static_cast<std::size_t>(length));
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, commandId, item.c_str());
}

}  // namespace quill::platform::win32
