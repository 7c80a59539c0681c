#pragma once
// Owner of a WinInet handle (session, connection or request), closed with InternetCloseHandle.
#include <windows.h>
#include <wininet.h>

#include "platform/win32/unique_handle.h"

namespace quill::platform::win32 {

struct HinternetTraits {
  using Handle = HINTERNET;
  static Handle Empty() { return nullptr; }
  static void Close(Handle h) { InternetCloseHandle(h); }
};

using UniqueHinternet = UniqueOwner<HinternetTraits>;

}  // namespace quill::platform::win32
