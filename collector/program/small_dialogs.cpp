#include "collector/program/small_dialogs.h"

#include "collector/resources/resource_ids.h"
#include "platform/win32/modal_dialog.h"

namespace quill::program {
namespace {

INT_PTR CALLBACK AboutProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  return message == WM_INITDIALOG || platform::win32::EndOnOkOrCancel(dialog, message, wParam);
}

INT_PTR CALLBACK DetailsProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto* rows = reinterpret_cast<const ResultRowsSource*>(lParam);
      FillResultList(GetDlgItem(dialog, IDC_DETAIL_LIST), *rows ? (*rows)() : shell::TextRows{});
      return TRUE;
    }
    default:
      return platform::win32::EndOnOkOrCancel(dialog, message, wParam);
  }
}

}  // namespace

void ShowAboutBox(HINSTANCE instance, HWND owner) {
  DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_ABOUTBOX), owner, AboutProcedure, 0);
}

INT_PTR ShowSoftwareDetails(HINSTANCE instance, HWND owner, const ResultRowsSource& rows) {
  return DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_SOFTWARE_DETAILS), owner, DetailsProcedure,
                         reinterpret_cast<LPARAM>(&rows));
}

}  // namespace quill::program
