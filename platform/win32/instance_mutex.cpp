#include "platform/win32/instance_mutex.h"

#include <windows.h>

namespace quill::platform::win32 {

std::wstring ExecutableBaseName(const std::wstring& fallback) {
  // GetModuleFileName cuts a path that does not fit and says so only by filling the buffer: grow until it fits.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return fallback;
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t slash = path.find_last_of(L"\\/");
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of(L'.');
  if (dot != std::wstring::npos && dot > 0) name.resize(dot);
  return name.empty() ? fallback : name;
}

bool InstanceMutex::Claim() {
  handle_.reset(CreateMutexW(nullptr, TRUE, name_.c_str()));
  if (!handle_) return true;  // no mutex to be had: nothing tells of another instance either
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    handle_.reset();  // the first instance owns the name; this handle never got ownership
    return false;
  }
  ReleaseMutex(handle_.get());
  return true;
}

}  // namespace quill::platform::win32
