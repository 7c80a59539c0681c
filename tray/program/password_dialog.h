#pragma once
// The exit-password dialog (template 139): a masked edit box and OK/Cancel. OK runs the check and closes the
// dialog only when the server accepted the password.
#include <windows.h>

#include "tray/exit_password_check.h"

namespace quill::trayprogram {

// Runs the dialog modally over `owner`; true when it closed after an accepted check, false on Cancel.
bool AskExitPassword(HINSTANCE instance, HWND owner, tray::ExitPasswordCheck& check);

}  // namespace quill::trayprogram
