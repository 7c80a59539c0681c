#pragma once
// The message loop of the window programs, whose main window is a modeless dialog.
#include <windows.h>

namespace quill::platform::win32 {

// Runs until WM_QUIT and returns its exit code (0 when GetMessage fails). Keyboard messages for `dialog`
// (Tab, Enter, Esc) go through its dialog manager while it exists.
int RunMessageLoop(HWND dialog);

}  // namespace quill::platform::win32
