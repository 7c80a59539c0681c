// A stand-in for the collector in the tray agent's end-to-end test, installed as Quillon.exe. Like the real
// one it refuses a second instance of itself (a mutex named after its executable's base name). Each start is
// noted in standin.log beside it as one UTF-8 line: "started" or "refused", then the arguments, separated by
// tabs. A started one runs until it is ended.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                    nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  const std::wstring module = path;
  const std::wstring folder = module.substr(0, module.find_last_of(L'\\') + 1);
  std::wstring baseName = module.substr(folder.size());
  baseName.resize(baseName.find_last_of(L'.'));

  HANDLE mutex = CreateMutexW(nullptr, FALSE, baseName.c_str());  // kept open while this process runs
  const bool refused = mutex && GetLastError() == ERROR_ALREADY_EXISTS;

  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  std::wstring line = refused ? L"refused" : L"started";
  for (int i = 0; argv && i < count; ++i) line += L"\t" + std::wstring(argv[i]);
  if (argv) LocalFree(argv);
  if (FILE* out = _wfopen((folder + L"standin.log").c_str(), L"ab")) {
    const std::string bytes = Utf8(line) + "\n";
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  if (refused) return 0;
  Sleep(INFINITE);
  return 0;
}
