#pragma once
// The process's default COM security, set once at start-up by each program (collector, tray agent, quillctl)
// right after it enters COM on its main thread, before any COM object is created. COM accepts the setting only
// once per process, so library code (the WMI seam among it) never sets it and relies on this call.
#include <windows.h>

namespace quill::platform::win32 {

// Default authentication, impersonation level for the calls COM makes on our behalf (WMI refuses most classes
// otherwise). Returns the call's HRESULT; RPC_E_TOO_LATE when something set it already.
[[nodiscard]] HRESULT InitializeComSecurity();

}  // namespace quill::platform::win32
