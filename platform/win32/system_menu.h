#pragma once
// The about item that the window programs add to their main window's system menu.
#include <windows.h>

namespace quill::platform::win32 {

// Appends a separator and the item `commandId` with the string resource `textId` to the window's system menu.
// Nothing is added when the string or the menu is missing.
void AppendAboutItem(HWND window, HINSTANCE instance, UINT textId, UINT commandId);

}  // namespace quill::platform::win32
