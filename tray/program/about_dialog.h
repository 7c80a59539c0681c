#pragma once
#include <windows.h>

namespace quill::trayprogram {

// The modal about box (template 100).
void ShowAboutBox(HINSTANCE instance, HWND owner);

}  // namespace quill::trayprogram
