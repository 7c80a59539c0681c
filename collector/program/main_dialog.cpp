#include "collector/program/main_dialog.h"

#include <utility>

#include "collector/program/small_dialogs.h"
#include "collector/resources/resource_ids.h"
#include "platform/win32/system_menu.h"

namespace quill::program {

// Timer 1 is never started here; it is killed at close like the heartbeat timer, so no tick outlives the
// store it would use.
constexpr UINT_PTR kSpareTimerId = 1;

MainDialog::MainDialog(MainDialogParts parts) : parts_(std::move(parts)) {}

MainDialog::~MainDialog() {
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
  if (whiteBrush_) DeleteObject(whiteBrush_);
  if (smallIcon_) DestroyIcon(smallIcon_);
}

HWND MainDialog::Create() {
  window_ = CreateDialogParamW(parts_.instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr, Procedure,
                               reinterpret_cast<LPARAM>(this));
  if (window_) {
    UpdateWindow(window_);
    ShowWindow(window_, SW_HIDE);
  }
  return window_;
}

INT_PTR CALLBACK MainDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<MainDialog*>(lParam);
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    self->window_ = window;
  }
  auto* self = reinterpret_cast<MainDialog*>(GetWindowLongPtrW(window, DWLP_USER));
  return self ? self->Handle(message, wParam, lParam) : FALSE;
}

INT_PTR MainDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInitDialog();
      return TRUE;
    case WM_TIMER:
      parts_.cycle.OnTimer(static_cast<unsigned>(wParam));
      return TRUE;
    case WM_COMMAND:
      return OnCommand(LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == IDM_ABOUTBOX) {
        ShowAboutBox(parts_.instance, window_);
        return TRUE;
      }
      return FALSE;
    case WM_CLOSE:
      OnCloseRequest();
      return TRUE;
    case WM_DESTROY:
      PostQuitMessage(0);
      return TRUE;
    case WM_WINDOWPOSCHANGING:
      // The window stays hidden for the whole run, whoever asks to show it.
      reinterpret_cast<WINDOWPOS*>(lParam)->flags &= ~SWP_SHOWWINDOW;
      return FALSE;  // the default handling still runs
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<INT_PTR>(whiteBrush_);
  }
  return FALSE;
}

void MainDialog::SetIcons() {
  // LoadIcon gives a shared icon that needs no destroying; the small one is loaded at its own size.
  HICON large = LoadIconW(parts_.instance, MAKEINTRESOURCEW(IDR_MAINFRAME));
  smallIcon_ = static_cast<HICON>(LoadImageW(parts_.instance, MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_ ? smallIcon_ : large));
}

void MainDialog::OnInitDialog() {
  platform::win32::AppendAboutItem(window_, parts_.instance, IDS_ABOUTBOX, IDM_ABOUTBOX);
  SetIcons();
  // The run mode's only effect: the details button is there for a set-up run.
  ShowWindow(GetDlgItem(window_, IDC_DETAILS), parts_.settings.RunMode == 1 ? SW_SHOW : SW_HIDE);
  whiteBrush_ = CreateSolidBrush(RGB(255, 255, 255));

  trayRecord_.cbSize = sizeof trayRecord_;
  trayRecord_.hWnd = window_;
  trayRecord_.uID = IDR_MAINFRAME;

  const bool comReady = parts_.com.Enter();
  if (parts_.logic.Initialise(comReady) == shell::InitOutcome::kQuit) {
    PostQuitMessage(0);
    return;
  }
  SetTimer(window_, shell::kHeartbeatTimerId, parts_.logic.TimerPeriod(), nullptr);
}

bool MainDialog::OnCommand(WORD id, WORD code) {
  switch (id) {
    case IDC_CHECK:
      if (code == BN_CLICKED) parts_.cycle.RunCycle();
      return true;
    case IDC_SAVE_AND_REPORT:
      if (code == BN_CLICKED) parts_.logic.OnReportButton();
      return true;
    case IDC_DETAILS:
      if (code == BN_CLICKED) OpenDetails();
      return true;
    case IDC_UNIT_COMBO:
      return true;
    case ID_MENU_EXIT:
      OnCloseRequest();
      return true;
    case IDOK:
    case IDCANCEL:
      // Enter and Esc reach a dialog as these; the collector must not end or hide because of them.
      return true;
  }
  return false;
}

void MainDialog::OpenDetails() {
  const INT_PTR ended = ShowSoftwareDetails(parts_.instance, window_, parts_.resultRows);
  if (ended == IDOK || ended == IDCANCEL) {
    FillResultList(GetDlgItem(window_, IDC_RESULT_LIST), parts_.resultRows ? parts_.resultRows() : shell::TextRows{});
  }
}

void MainDialog::OnCloseRequest() {
  if (closed_) return;
  closed_ = true;
  KillTimer(window_, kSpareTimerId);
  KillTimer(window_, shell::kHeartbeatTimerId);
  parts_.logic.OnClose();
  Shell_NotifyIconW(NIM_DELETE, &trayRecord_);  // nothing to remove unless an icon was ever added
  DestroyWindow(window_);
}

}  // namespace quill::program
