#pragma once
// A piece of the window programs' modal dialog procedures.
#include <windows.h>

namespace quill::platform::win32 {

// Ends the dialog on OK or Cancel (the Enter and Esc keys too) with that button as its result. True when the
// message was one of them, as the dialog procedure then answers.
inline bool EndOnOkOrCancel(HWND dialog, UINT message, WPARAM wParam) {
  if (message != WM_COMMAND || (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL)) return false;
  EndDialog(dialog, LOWORD(wParam));
  return true;
}

}  // namespace quill::platform::win32
