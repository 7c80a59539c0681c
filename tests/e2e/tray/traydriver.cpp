// traydriver.exe: finds, reads and presses the tray agent's windows from another process (under Wine), for
// tray_agent.sh. Output is UTF-8, one item per line. Exit status: 0 done, 1 not found or timed out, 2 usage.
//
//   traydriver window TITLE [--hidden|--visible] [--timeout MS]
//       Waits for a top-level window with exactly this title; prints "HWND PID" (HWND in decimal).
//   traydriver gone HWND [--timeout MS]      Waits until the window no longer exists.
//   traydriver post HWND MESSAGE [WPARAM [LPARAM]]   Posts a message (numbers, 0x.. for hex).
//   traydriver set-text HWND ID TEXT          Sets the text of the dialog control ID.
//   traydriver click HWND ID                  The dialog gets the BN_CLICKED command of its button ID.
//   traydriver text HWND ID                   Prints the text of the dialog control ID.
//   traydriver version FILE                   Prints the file version of the version resource ("a.b.c.d").
//   traydriver message-box [--pid N] [--timeout MS] [--leave]
//       Waits for a visible message box (a dialog holding the text control 0xFFFF); prints its caption and its
//       text on two lines, then presses OK unless --leave.
//   traydriver no-message-box [--for MS]     Exit 0 when no message box appears within MS (default 2000).
//   traydriver menu [--timeout MS]           Waits for a popup menu; prints its HWND.
//   traydriver count NAME                     Prints how many processes have exactly this executable name.
//   traydriver kill NAME                      Ends every process of exactly this name (exit code 1).
//   traydriver tray-icons                     Prints how many icons the notification area shows.
//   traydriver tree                           Lists the top-level windows and their children (for debugging).
//   traydriver shot FILE [HWND]               Saves the screen (or the window with a margin) as a 24-bit BMP.
#include <windows.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kDone = 0;
constexpr int kNotFound = 1;
constexpr int kUsage = 2;

struct Handle {
  HANDLE h;
  explicit Handle(HANDLE handle) : h(handle) {}
  ~Handle() {
    if (h && h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return h && h != INVALID_HANDLE_VALUE; }
};

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                    nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

void Print(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

std::wstring TextOf(HWND window) {
  wchar_t buffer[1024] = {};
  // WM_GETTEXT reaches windows of another process (GetWindowText does not read their controls).
  SendMessageTimeoutW(window, WM_GETTEXT, std::size(buffer), reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                      5000, nullptr);
  return buffer;
}

std::wstring ClassOf(HWND window) {
  wchar_t buffer[256] = {};
  GetClassNameW(window, buffer, static_cast<int>(std::size(buffer)));
  return buffer;
}

DWORD ProcessOf(HWND window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  return pid;
}

// Enumeration callbacks are stdcall on i686, which a lambda cannot be.
BOOL CALLBACK Collect(HWND window, LPARAM found) {
  reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  return TRUE;
}

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<HWND> Descendants(HWND parent) {
  std::vector<HWND> windows;
  EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// Polls `find` every 50 ms until it answers a window or `timeoutMs` passes.
HWND WaitFor(const std::function<HWND()>& find, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (HWND found = find()) return found;
    if (GetTickCount() - start >= timeoutMs) return nullptr;
    Sleep(50);
  }
}

bool IsMessageBox(HWND window) {
  return IsWindowVisible(window) && ClassOf(window) == L"#32770" && GetDlgItem(window, 0xFFFF) != nullptr;
}

HWND FindMessageBox(DWORD pid) {
  for (HWND window : TopLevelWindows()) {
    if (IsMessageBox(window) && (pid == 0 || ProcessOf(window) == pid)) return window;
  }
  return nullptr;
}

struct Args {
  std::vector<std::wstring> words;
  std::wstring Option(const std::wstring& name, const std::wstring& fallback = L"") const {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
      if (words[i] == name) return words[i + 1];
    }
    return fallback;
  }
  bool Flag(const std::wstring& name) const {
    for (const auto& word : words) {
      if (word == name) return true;
    }
    return false;
  }
};

unsigned long Number(const std::wstring& text) { return std::wcstoul(text.c_str(), nullptr, 0); }
HWND WindowArg(const std::wstring& text) { return reinterpret_cast<HWND>(static_cast<UINT_PTR>(Number(text))); }

int FindWindowCommand(const Args& args) {
  const std::wstring title = args.words.at(1);
  const bool hidden = args.Flag(L"--hidden");
  const bool visible = args.Flag(L"--visible");
  HWND found = WaitFor([&]() -> HWND {
    for (HWND window : TopLevelWindows()) {
      if (TextOf(window) != title) continue;
      if (hidden && IsWindowVisible(window)) continue;
      if (visible && !IsWindowVisible(window)) continue;
      return window;
    }
    return nullptr;
  }, Number(args.Option(L"--timeout", L"10000")));
  if (!found) return kNotFound;
  Print(std::to_string(reinterpret_cast<UINT_PTR>(found)) + " " + std::to_string(ProcessOf(found)));
  return kDone;
}

int MessageBoxCommand(const Args& args) {
  const DWORD pid = Number(args.Option(L"--pid", L"0"));
  HWND box = WaitFor([&] { return FindMessageBox(pid); }, Number(args.Option(L"--timeout", L"10000")));
  if (!box) return kNotFound;
  Print(Utf8(TextOf(box)));
  Print(Utf8(TextOf(GetDlgItem(box, 0xFFFF))));
  if (!args.Flag(L"--leave")) PostMessageW(box, WM_COMMAND, IDOK, 0);
  return kDone;
}

// Process ids of the processes whose executable file name is exactly `name`.
std::vector<DWORD> ProcessesNamed(const std::wstring& name) {
  std::vector<DWORD> ids;
  Handle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot.valid()) return ids;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot.h, &entry); more; more = Process32NextW(snapshot.h, &entry)) {
    if (name == entry.szExeFile) ids.push_back(entry.th32ProcessID);
  }
  return ids;
}

int VersionCommand(const std::wstring& file) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
  if (size == 0) return kNotFound;
  std::vector<unsigned char> data(size);
  if (!GetFileVersionInfoW(file.c_str(), 0, size, data.data())) return kNotFound;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || !fixed) return kNotFound;
  Print(std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." + std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
        std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." + std::to_string(LOWORD(fixed->dwFileVersionLS)));
  return kDone;
}

// The screen, or the part of it around `window`, as a bottom-up 24-bit BMP.
int ShotCommand(const std::wstring& file, HWND window) {
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  RECT frame{};
  if (window && GetWindowRect(window, &frame)) {
    constexpr LONG kMargin = 12;
    area = RECT{std::max(area.left, frame.left - kMargin), std::max(area.top, frame.top - kMargin),
                std::min(area.right, frame.right + kMargin), std::min(area.bottom, frame.bottom + kMargin)};
  }
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return kNotFound;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  SelectObject(memory, previous);

  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
  std::vector<unsigned char> pixels(stride * static_cast<DWORD>(height));
  const int rows = GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
                             reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  if (rows != height) return kNotFound;

  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;  // "BM"
  header.bfOffBits = sizeof header + sizeof info;
  header.bfSize = header.bfOffBits + static_cast<DWORD>(pixels.size());
  FILE* out = _wfopen(file.c_str(), L"wb");
  if (!out) return kNotFound;
  std::fwrite(&header, sizeof header, 1, out);
  std::fwrite(&info, sizeof info, 1, out);
  std::fwrite(pixels.data(), 1, pixels.size(), out);
  return std::fclose(out) == 0 ? kDone : kNotFound;
}

int Run(const Args& args) {
  const std::size_t n = args.words.size();
  if (n == 0) return kUsage;
  const std::wstring& command = args.words[0];
  if (command == L"window" && n >= 2) return FindWindowCommand(args);
  if (command == L"gone" && n >= 2) {
    HWND window = WindowArg(args.words[1]);
    return WaitFor([&]() -> HWND { return IsWindow(window) ? nullptr : GetDesktopWindow(); },
                   Number(args.Option(L"--timeout", L"10000")))
               ? kDone
               : kNotFound;
  }
  if (command == L"post" && n >= 3) {
    const WPARAM wParam = n >= 4 ? Number(args.words[3]) : 0;
    const LPARAM lParam = n >= 5 ? static_cast<LPARAM>(Number(args.words[4])) : 0;
    return PostMessageW(WindowArg(args.words[1]), Number(args.words[2]), wParam, lParam) ? kDone : kNotFound;
  }
  if (command == L"set-text" && n >= 4) {
    HWND control = GetDlgItem(WindowArg(args.words[1]), static_cast<int>(Number(args.words[2])));
    if (!control) return kNotFound;
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(args.words[3].c_str()),
                               SMTO_ABORTIFHUNG, 5000, &ignored)
               ? kDone
               : kNotFound;
  }
  if (command == L"click" && n >= 3) {
    HWND dialog = WindowArg(args.words[1]);
    const int id = static_cast<int>(Number(args.words[2]));
    HWND button = GetDlgItem(dialog, id);
    if (!button) return kNotFound;
    return PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button))
               ? kDone
               : kNotFound;
  }
  if (command == L"text" && n >= 3) {
    HWND control = GetDlgItem(WindowArg(args.words[1]), static_cast<int>(Number(args.words[2])));
    if (!control) return kNotFound;
    Print(Utf8(TextOf(control)));
    return kDone;
  }
  if (command == L"version" && n >= 2) return VersionCommand(args.words[1]);
  if (command == L"message-box") return MessageBoxCommand(args);
  if (command == L"no-message-box") {
    HWND box = WaitFor([] { return FindMessageBox(0); }, Number(args.Option(L"--for", L"2000")));
    if (!box) return kDone;
    Print(Utf8(TextOf(box)));
    Print(Utf8(TextOf(GetDlgItem(box, 0xFFFF))));
    return kNotFound;
  }
  if (command == L"menu") {
    HWND menu = WaitFor([]() -> HWND {
      for (HWND window : TopLevelWindows()) {
        if (IsWindowVisible(window) && ClassOf(window) == L"#32768") return window;
      }
      return nullptr;
    }, Number(args.Option(L"--timeout", L"10000")));
    if (!menu) return kNotFound;
    Print(std::to_string(reinterpret_cast<UINT_PTR>(menu)));
    return kDone;
  }
  if (command == L"count" && n >= 2) {
    Print(std::to_string(ProcessesNamed(args.words[1]).size()));
    return kDone;
  }
  if (command == L"kill" && n >= 2) {
    for (DWORD id : ProcessesNamed(args.words[1])) {
      Handle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
      if (!process.valid() || !TerminateProcess(process.h, 1)) return kNotFound;
      WaitForSingleObject(process.h, 10000);
    }
    return kDone;
  }
  if (command == L"tray-icons") {
    // Wine's notification area: the X11 driver's stand-alone tray window holds one child window per icon.
    std::size_t icons = 0;
    for (HWND window : TopLevelWindows()) {
      if (ClassOf(window) != L"__winex11_standalone_tray") continue;
      for (HWND icon : Descendants(window)) {
        if (ClassOf(icon) == L"__winex11_tray_icon") ++icons;
      }
    }
    Print(std::to_string(icons));
    return kDone;
  }
  if (command == L"tree") {
    for (HWND window : TopLevelWindows()) {
      Print(std::to_string(reinterpret_cast<UINT_PTR>(window)) + "\t" + std::to_string(ProcessOf(window)) + "\t" +
            (IsWindowVisible(window) ? "visible" : "hidden") + "\t" + Utf8(ClassOf(window)) + "\t" +
            Utf8(TextOf(window)));
      for (HWND child : Descendants(window)) {
        Print("  " + std::to_string(GetDlgCtrlID(child)) + "\t" + Utf8(ClassOf(child)) + "\t" + Utf8(TextOf(child)));
      }
    }
    return kDone;
  }
  if (command == L"shot" && n >= 2) return ShotCommand(args.words[1], n >= 3 ? WindowArg(args.words[2]) : nullptr);
  return kUsage;
}

}  // namespace

int main() {
  _setmode(_fileno(stdout), _O_BINARY);  // lines end in "\n" alone
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!argv) return kUsage;
  Args args;
  for (int i = 1; i < count; ++i) args.words.emplace_back(argv[i]);
  LocalFree(argv);
  const int status = Run(args);
  if (status == kUsage) std::fputs("traydriver: bad command line (see the head of traydriver.cpp)\n", stderr);
  return status;
}
