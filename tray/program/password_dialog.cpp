#include "tray/program/password_dialog.h"

#include <string>

#include "resource_ids.h"
#include "tray/program/white_background.h"

namespace quill::trayprogram {
namespace {

// The edit box's text as typed.
std::wstring PasswordText(HWND dialog) {
  HWND edit = GetDlgItem(dialog, IDC_PASSWORD);
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
  return text;
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      SetForegroundWindow(dialog);
      return TRUE;  // focus on the first tab stop, the edit box
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        auto* check = reinterpret_cast<tray::ExitPasswordCheck*>(GetWindowLongPtrW(dialog, DWLP_USER));
        std::wstring password = PasswordText(dialog);
        const tray::ExitCheck outcome = check->Check(password);
        SecureZeroMemory(password.data(), password.size() * sizeof(wchar_t));
        if (outcome == tray::ExitCheck::Accepted) EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return WhiteBackground(message, wParam);
  }
}

}  // namespace

bool AskExitPassword(HINSTANCE instance, HWND owner, tray::ExitPasswordCheck& check) {
  return DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_EXIT_PASSWORD), owner, DialogProc,
                         reinterpret_cast<LPARAM>(&check)) == IDOK;
}

}  // namespace quill::trayprogram
