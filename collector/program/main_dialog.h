#pragma once
// The collector's main window: the modeless dialog of template 102, created hidden and kept hidden. Its
// procedure only does the windowing; every decision is made by the window logic and the cycle controller.
#include <windows.h>
#include <shellapi.h>

#include "collector/program/com_apartment.h"
#include "collector/program/result_list.h"
#include "collector/shell/cycle_controller.h"
#include "collector/shell/main_window_logic.h"
#include "collector/shell/settings.h"

namespace quill::program {

struct MainDialogParts {
  HINSTANCE instance;
  const shell::Settings& settings;
  shell::MainWindowLogic& logic;
  shell::CycleController& cycle;
  ComApartment& com;
  ResultRowsSource resultRows;
};

class MainDialog {
 public:
  explicit MainDialog(MainDialogParts parts);
  ~MainDialog();
  MainDialog(const MainDialog&) = delete;
  MainDialog& operator=(const MainDialog&) = delete;

  // Creates the dialog without showing it; null when the template could not be loaded.
  HWND Create();
  HWND Window() const { return window_; }

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);

  void OnInitDialog();
  void SetIcons();
  bool OnCommand(WORD id, WORD code);
  void OnCloseRequest();
  void OpenDetails();

  MainDialogParts parts_;
  HWND window_ = nullptr;
  HBRUSH whiteBrush_ = nullptr;
  HICON smallIcon_ = nullptr;
  NOTIFYICONDATAW trayRecord_{};
  bool closed_ = false;
};

}  // namespace quill::program
