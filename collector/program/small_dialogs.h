#pragma once
// The main window's two modal dialogs: the about box (template 100) and the software details (template 186).
#include <windows.h>

#include "collector/program/result_list.h"

namespace quill::program {

void ShowAboutBox(HINSTANCE instance, HWND owner);

// Returns how the dialog ended (IDOK or IDCANCEL), or 0/-1 when it could not be shown.
INT_PTR ShowSoftwareDetails(HINSTANCE instance, HWND owner, const ResultRowsSource& rows);

}  // namespace quill::program
