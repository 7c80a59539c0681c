#include "tray/program/about_dialog.h"

#include "platform/win32/modal_dialog.h"
#include "resource_ids.h"
#include "tray/program/white_background.h"

namespace quill::trayprogram {
namespace {

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG || platform::win32::EndOnOkOrCancel(dialog, message, wParam)) return TRUE;
  return WhiteBackground(message, wParam);
}

}  // namespace

void ShowAboutBox(HINSTANCE instance, HWND owner) {
  DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_ABOUTBOX), owner, AboutProc, 0);
}

}  // namespace quill::trayprogram
