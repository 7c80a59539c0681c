#pragma once
// The tray agent's dialogs have a white background, labels included.
#include <windows.h>

namespace quill::trayprogram {

// For a dialog procedure: the brush answer to WM_CTLCOLORDLG and WM_CTLCOLORSTATIC, or 0 for other messages.
inline INT_PTR WhiteBackground(UINT message, WPARAM wParam) {
  if (message != WM_CTLCOLORDLG && message != WM_CTLCOLORSTATIC) return 0;
  SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
  return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));  // a stock object: never deleted
}

}  // namespace quill::trayprogram
