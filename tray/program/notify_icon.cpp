#include "tray/program/notify_icon.h"

#include <cwchar>
#include <iterator>

namespace quill::trayprogram {

bool NotifyIcon::Add(HWND owner, UINT id, UINT callbackMessage, HICON icon, const wchar_t* tip) {
  data_ = NOTIFYICONDATAW{};
  data_.cbSize = sizeof data_;
  data_.hWnd = owner;
  data_.uID = id;
  data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data_.uCallbackMessage = callbackMessage;
  data_.hIcon = icon;
  std::wcsncpy(data_.szTip, tip, std::size(data_.szTip) - 1);
  wanted_ = true;
  return Restore();
}

bool NotifyIcon::Restore() {
  if (!wanted_) return false;
  shown_ = Shell_NotifyIconW(NIM_ADD, &data_) != FALSE;
  return shown_;
}

void NotifyIcon::Remove() {
  wanted_ = false;
  if (!shown_) return;
  Shell_NotifyIconW(NIM_DELETE, &data_);
  shown_ = false;
}

}  // namespace quill::trayprogram
