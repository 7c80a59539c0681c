#include "tray/program/password_dialog.h"

#include <string>

#include "resource_ids.h"
#include "tray/program/white_background.h"

namespace quill::trayprogram {
namespace {

// The edit box's text in the system ANSI code page: the bytes the digest is taken of.
std::string PasswordText(HWND dialog) {
  HWND edit = GetDlgItem(dialog, IDC_PASSWORD);
  std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
  wide.resize(static_cast<std::size_t>(GetWindowTextW(edit, wide.data(), static_cast<int>(wide.size()))));
  std::string ansi;
  if (!wide.empty()) {
    const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                      nullptr);
    ansi.resize(static_cast<std::size_t>(n));
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), ansi.data(), n, nullptr, nullptr);
  }
  SecureZeroMemory(wide.data(), wide.size() * sizeof(wchar_t));
  return ansi;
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
        std::string password = PasswordText(dialog);
        const tray::ExitCheck outcome = check->Check(password);
        SecureZeroMemory(password.data(), password.size());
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
