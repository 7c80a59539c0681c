#pragma once
// The agent's icon in the notification area, removed again when this object goes.
#include <windows.h>
#include <shellapi.h>

namespace quill::trayprogram {

class NotifyIcon {
 public:
  NotifyIcon() = default;
  ~NotifyIcon() { Remove(); }
  NotifyIcon(const NotifyIcon&) = delete;
  NotifyIcon& operator=(const NotifyIcon&) = delete;

  // Shows the icon with its tooltip; clicks arrive at `owner` as `callbackMessage` with the mouse message in
  // lParam. False when the shell refused it.
  bool Add(HWND owner, UINT id, UINT callbackMessage, HICON icon, const wchar_t* tip);
  // Shows it again after the shell's notification area was recreated (Explorer restarted), if it was added.
  bool Restore();
  void Remove();

 private:
  NOTIFYICONDATAW data_{};
  bool wanted_ = false;
  bool shown_ = false;
};

}  // namespace quill::trayprogram
