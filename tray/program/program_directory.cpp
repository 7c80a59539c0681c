#include "tray/program/program_directory.h"

#include <windows.h>

namespace quill::trayprogram {
namespace {

// GetModuleFileName cuts a path that does not fit and says so only by filling the buffer: grow until it fits.
template <typename Char, typename Get>
std::basic_string<Char> ModulePath(Get get) {
  std::basic_string<Char> path(MAX_PATH, Char{});
  for (;;) {
    const DWORD n = get(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::string ProgramDirectory() {
  const std::string path = ModulePath<char>(GetModuleFileNameA);
  const std::size_t slash = path.rfind('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::wstring ExecutableBaseName() {
  const std::wstring path = ModulePath<wchar_t>(GetModuleFileNameW);
  const std::size_t slash = path.find_last_of(L"\\/");
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind(L'.');
  if (dot != std::wstring::npos && dot > 0) name.resize(dot);
  return name.empty() ? L"Quilltray" : name;
}

}  // namespace quill::trayprogram
