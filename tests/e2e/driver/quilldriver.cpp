// quilldriver.exe: drives and inspects the Windows programs under test from another process (under Wine).
// Output is UTF-8, one item per line. Exit status: 0 done/found, 1 not found or timed out, 2 bad command line.
//
// Top-level windows are chosen by --title T (exact caption), --class C, --pid N and --visible 0|1, or named
// by --hwnd H (as printed, 0x.. hex).
//
//   quilldriver windows [--title T] [--class C] [--pid N] [--visible 0|1]
//       Top-level windows (hidden ones too), one line each: hwnd pid visible class title (tab-separated).
//   quilldriver controls (--title T | --hwnd H) [--class C]
//       Child windows of the first top-level match: id class visible enabled text (tab-separated; line ends in
//       a text are written as \n).
//   quilldriver list-count (--title T | --hwnd H) [--class C] ID
//       Number of items in the list view with control id ID of the first top-level match.
//   quilldriver wait-window (--title T | --class C ...) [--timeout MS]
//       Waits until such a top-level window exists; prints its hwnd. A popup menu is --class '#32768'.
//   quilldriver wait-closed (--title T | --hwnd H) [--class C] [--timeout MS]
//       Waits until no such top-level window exists.
//   quilldriver set-text (--title T | --hwnd H) [--class C] ID TEXT
//       Sets the text of the control with id ID (typing into an edit box, say).
//   quilldriver click (--title T | --hwnd H) [--class C] ID
//       The dialog gets the BN_CLICKED command of its button ID, as from a mouse click.
//   quilldriver message-box [--caption C] [--pid N] [--timeout MS] [--press ok|close|none]
//       Waits (default 10000 ms) for a visible message box (a #32770 window holding the text control 0xFFFF),
//       prints its caption on line 1 and its text on line 2 (line ends as \n), then presses OK (default),
//       sends WM_CLOSE, or leaves it.
//   quilldriver no-message-box [--caption C] [--pid N] [--for MS]
//       Watches for MS (default 2000) ms; exit 0 when no message box appeared, else prints it and exits 1.
//   quilldriver post (--title T | --hwnd H) [--class C] MESSAGE [WPARAM [LPARAM]]
//       Posts a message to the first top-level match. Each of the three is a number (0x.. for hex), a name
//       (WM_TIMER, WM_CLOSE, WM_COMMAND, WM_SYSCOMMAND, WM_KEYDOWN, WM_LBUTTONDOWN, WM_RBUTTONDOWN) or
//       WM_USER+N / WM_APP+N: a notification-area icon's click is "post --hwnd H WM_USER+100 ID WM_RBUTTONDOWN".
//   quilldriver processes NAME [--case exact]
//       Process ids of the running processes whose executable is NAME, one per line. Names compare without
//       regard to letter case unless --case exact.
//   quilldriver wait-gone NAME [--timeout MS] [--case exact]
//       Waits until no process NAME runs.
//   quilldriver wait-exit PID [--timeout MS]
//       Waits for a process to end and prints its exit code.
//   quilldriver kill NAME [--case exact]
//       Terminates every process NAME (exit code 1 for them) and waits for each to end.
//   quilldriver tray-icons
//       How many icons Wine's notification area shows (its X11 stand-alone tray; needs a display).
//   quilldriver file-version FILE
//       The file version of FILE's version resource, "a.b.c.d".
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kDone = 0;
constexpr int kNotFound = 1;
constexpr int kUsage = 2;

struct Handle {
  HANDLE h = nullptr;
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
  int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string out(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(n, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

std::string OneLine(const std::wstring& text) {
  std::wstring out;
  for (wchar_t c : text) {
    if (c == L'\r') continue;
    if (c == L'\n') {
      out += L"\\n";
    } else {
      out += c;
    }
  }
  return Utf8(out);
}

void Print(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// A top-level window's caption as the system keeps it: read without a message, so a program that is busy
// (waiting for its server, say) is still found by its title.
std::wstring WindowText(HWND window) {
  wchar_t buffer[4096] = {};
  GetWindowTextW(window, buffer, static_cast<int>(std::size(buffer)));
  return buffer;
}

// A control's text: controls of another process answer only WM_GETTEXT (GetWindowText returns nothing).
std::wstring ControlText(HWND control) {
  wchar_t buffer[4096] = {};
  SendMessageTimeoutW(control, WM_GETTEXT, std::size(buffer), reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                      2000, nullptr);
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

// Command line: the command, its positional words and its --options (arguments arrive as UTF-16).
struct Command {
  std::string name;
  std::vector<std::string> words;
  std::map<std::string, std::string> options;

  std::optional<std::string> Option(const std::string& key) const {
    auto it = options.find(key);
    if (it == options.end()) return std::nullopt;
    return it->second;
  }
  unsigned long Number(const std::string& key, unsigned long fallback) const {
    auto value = Option(key);
    return value ? std::strtoul(value->c_str(), nullptr, 0) : fallback;
  }
};

std::optional<Command> ParseCommandLine() {
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!argv) return std::nullopt;
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(Utf8(argv[i]));
  LocalFree(argv);
  if (args.empty()) return std::nullopt;
  Command command;
  command.name = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i].rfind("--", 0) == 0) {
      if (i + 1 >= args.size()) return std::nullopt;
      command.options[args[i].substr(2)] = args[i + 1];
      ++i;
    } else {
      command.words.push_back(args[i]);
    }
  }
  return command;
}

struct WindowFilter {
  std::optional<std::wstring> title;
  std::optional<std::wstring> className;
  std::optional<DWORD> pid;
  std::optional<bool> visible;

  bool Matches(HWND window) const {
    if (visible && (IsWindowVisible(window) != FALSE) != *visible) return false;
    if (title && WindowText(window) != *title) return false;
    if (className && _wcsicmp(ClassOf(window).c_str(), className->c_str()) != 0) return false;
    if (pid && ProcessOf(window) != *pid) return false;
    return true;
  }
};

WindowFilter FilterFrom(const Command& command) {
  WindowFilter filter;
  if (auto t = command.Option("title")) filter.title = Wide(*t);
  if (auto c = command.Option("class")) filter.className = Wide(*c);
  if (auto p = command.Option("pid")) filter.pid = std::strtoul(p->c_str(), nullptr, 0);
  if (auto v = command.Option("visible")) filter.visible = *v != "0";
  return filter;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

HWND FindTopLevel(const Command& command) {
  if (auto h = command.Option("hwnd")) {
    HWND window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoul(h->c_str(), nullptr, 0)));
    return IsWindow(window) ? window : nullptr;
  }
  const WindowFilter filter = FilterFrom(command);
  for (HWND window : TopLevelWindows())
    if (filter.Matches(window)) return window;
  return nullptr;
}

std::string HexOf(HWND window) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%lx", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(window)));
  return buffer;
}

bool IsMessageBox(HWND window) {
  return IsWindowVisible(window) && ClassOf(window) == L"#32770" && GetDlgItem(window, 0xFFFF) != nullptr;
}

HWND FindMessageBox(const Command& command) {
  WindowFilter filter;
  if (auto c = command.Option("caption")) filter.title = Wide(*c);
  if (auto p = command.Option("pid")) filter.pid = std::strtoul(p->c_str(), nullptr, 0);
  for (HWND window : TopLevelWindows())
    if (IsMessageBox(window) && filter.Matches(window)) return window;
  return nullptr;
}

void PrintMessageBox(HWND box) {
  Print(OneLine(WindowText(box)));
  Print(OneLine(ControlText(GetDlgItem(box, 0xFFFF))));
}

// Polls every 50 ms until found() gives a value or the time is up.
template <typename Found>
auto WaitFor(unsigned long timeoutMs, Found found) -> decltype(found()) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  for (;;) {
    auto value = found();
    if (value || GetTickCount64() >= end) return value;
    Sleep(50);
  }
}

// `exactCase`: "Quillon.exe" and "quillon.exe" are different programs (two files in different folders).
std::vector<DWORD> ProcessesNamed(const std::string& name, bool exactCase) {
  std::vector<DWORD> ids;
  Handle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot.valid()) return ids;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  const std::wstring wanted = Wide(name);
  for (BOOL more = Process32FirstW(snapshot.h, &entry); more; more = Process32NextW(snapshot.h, &entry)) {
    const bool same = exactCase ? std::wcscmp(entry.szExeFile, wanted.c_str()) == 0
                                : _wcsicmp(entry.szExeFile, wanted.c_str()) == 0;
    if (same) ids.push_back(entry.th32ProcessID);
  }
  return ids;
}

// A number (0x.. for hex), a message name, or NAME+N.
std::optional<unsigned long> NumberOrName(const std::string& text) {
  static const std::map<std::string, unsigned long> names = {
      {"WM_TIMER", WM_TIMER},
      {"WM_CLOSE", WM_CLOSE},
      {"WM_COMMAND", WM_COMMAND},
      {"WM_SYSCOMMAND", WM_SYSCOMMAND},
      {"WM_KEYDOWN", WM_KEYDOWN},
      {"WM_LBUTTONDOWN", WM_LBUTTONDOWN},
      {"WM_RBUTTONDOWN", WM_RBUTTONDOWN},
      {"WM_USER", WM_USER},
      {"WM_APP", WM_APP},
  };
  std::string name = text;
  unsigned long offset = 0;
  if (const std::size_t plus = text.find('+'); plus != std::string::npos && plus > 0) {
    name = text.substr(0, plus);
    const std::optional<unsigned long> added = NumberOrName(text.substr(plus + 1));
    if (!added) return std::nullopt;
    offset = *added;
  }
  auto it = names.find(name);
  if (it != names.end()) return it->second + offset;
  if (offset != 0 || text.empty()) return std::nullopt;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str(), &end, 0);
  if (*end != '\0') return std::nullopt;
  return value;
}

int ListWindows(const Command& command) {
  const WindowFilter filter = FilterFrom(command);
  int found = 0;
  for (HWND window : TopLevelWindows()) {
    if (!filter.Matches(window)) continue;
    ++found;
    Print(HexOf(window) + "\t" + std::to_string(ProcessOf(window)) + "\t" + (IsWindowVisible(window) ? "1" : "0") +
          "\t" + Utf8(ClassOf(window)) + "\t" + OneLine(WindowText(window)));
  }
  return found ? kDone : kNotFound;
}

int ListControls(const Command& command) {
  HWND parent = FindTopLevel(command);
  if (!parent) return kNotFound;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    Print(std::to_string(GetDlgCtrlID(child)) + "\t" + Utf8(ClassOf(child)) + "\t" +
          ((GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) ? "1" : "0") + "\t" + (IsWindowEnabled(child) ? "1" : "0") +
          "\t" + OneLine(ControlText(child)));
  }
  return kDone;
}

int ListCount(const Command& command) {
  if (command.words.empty()) return kUsage;
  HWND parent = FindTopLevel(command);
  const int id = static_cast<int>(std::strtol(command.words[0].c_str(), nullptr, 0));
  HWND list = parent ? GetDlgItem(parent, id) : nullptr;
  if (!list) return kNotFound;
  DWORD_PTR count = 0;
  if (!SendMessageTimeoutW(list, LVM_GETITEMCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &count)) return kNotFound;
  Print(std::to_string(count));
  return kDone;
}

int WaitWindow(const Command& command) {
  HWND window = WaitFor(command.Number("timeout", 10000), [&] { return FindTopLevel(command); });
  if (!window) return kNotFound;
  Print(HexOf(window));
  return kDone;
}

int HandleMessageBox(const Command& command) {
  HWND box = WaitFor(command.Number("timeout", 10000), [&] { return FindMessageBox(command); });
  if (!box) return kNotFound;
  PrintMessageBox(box);
  const std::string press = command.Option("press").value_or("ok");
  if (press == "ok") {
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  } else if (press == "close") {
    PostMessageW(box, WM_CLOSE, 0, 0);
  } else if (press != "none") {
    return kUsage;
  }
  return kDone;
}

int NoMessageBox(const Command& command) {
  HWND box = WaitFor(command.Number("for", 2000), [&] { return FindMessageBox(command); });
  if (!box) return kDone;
  PrintMessageBox(box);
  return kNotFound;
}

int PostTo(const Command& command) {
  if (command.words.empty() || command.words.size() > 3) return kUsage;
  unsigned long values[3] = {};
  for (std::size_t i = 0; i < command.words.size(); ++i) {
    const std::optional<unsigned long> value = NumberOrName(command.words[i]);
    if (!value) return kUsage;
    values[i] = *value;
  }
  HWND window = FindTopLevel(command);
  if (!window) return kNotFound;
  return PostMessageW(window, static_cast<UINT>(values[0]), values[1], static_cast<LPARAM>(values[2])) ? kDone
                                                                                                        : kNotFound;
}

int WaitClosed(const Command& command) {
  const bool closed = WaitFor(command.Number("timeout", 10000), [&] { return FindTopLevel(command) == nullptr; });
  return closed ? kDone : kNotFound;
}

// The control with the id in the first word, in the first top-level match.
HWND ControlOf(const Command& command) {
  HWND parent = FindTopLevel(command);
  return parent ? GetDlgItem(parent, static_cast<int>(std::strtol(command.words[0].c_str(), nullptr, 0))) : nullptr;
}

int SetText(const Command& command) {
  if (command.words.size() != 2) return kUsage;
  HWND control = ControlOf(command);
  if (!control) return kNotFound;
  const std::wstring text = Wide(command.words[1]);
  DWORD_PTR done = FALSE;
  if (!SendMessageTimeoutW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG, 5000,
                           &done)) {
    return kNotFound;
  }
  return done ? kDone : kNotFound;
}

int Click(const Command& command) {
  if (command.words.size() != 1) return kUsage;
  HWND button = ControlOf(command);
  if (!button) return kNotFound;
  const WPARAM id = MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED);
  return PostMessageW(GetParent(button), WM_COMMAND, id, reinterpret_cast<LPARAM>(button)) ? kDone : kNotFound;
}

bool ExactCase(const Command& command) { return command.Option("case").value_or("any") == "exact"; }

int ListProcesses(const Command& command) {
  if (command.words.empty()) return kUsage;
  const std::vector<DWORD> ids = ProcessesNamed(command.words[0], ExactCase(command));
  for (DWORD id : ids) Print(std::to_string(id));
  return ids.empty() ? kNotFound : kDone;
}

int WaitGone(const Command& command) {
  if (command.words.empty()) return kUsage;
  const bool exact = ExactCase(command);
  const bool gone =
      WaitFor(command.Number("timeout", 10000), [&] { return ProcessesNamed(command.words[0], exact).empty(); });
  return gone ? kDone : kNotFound;
}

int WaitExit(const Command& command) {
  if (command.words.empty()) return kUsage;
  Handle process(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE,
                             std::strtoul(command.words[0].c_str(), nullptr, 0)));
  if (!process.valid()) return kNotFound;
  if (WaitForSingleObject(process.h, command.Number("timeout", 10000)) != WAIT_OBJECT_0) return kNotFound;
  DWORD code = 0;
  GetExitCodeProcess(process.h, &code);
  Print(std::to_string(code));
  return kDone;
}

int KillAll(const Command& command) {
  if (command.words.empty()) return kUsage;
  const std::vector<DWORD> ids = ProcessesNamed(command.words[0], ExactCase(command));
  for (DWORD id : ids) {
    Handle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
    if (process.valid() && TerminateProcess(process.h, 1)) WaitForSingleObject(process.h, 10000);
  }
  return ids.empty() ? kNotFound : kDone;
}

// Wine's notification area under a display: the X11 driver's stand-alone tray window holds one child window
// per icon.
int CountTrayIcons(const Command&) {
  std::size_t icons = 0;
  for (HWND window : TopLevelWindows()) {
    if (ClassOf(window) != L"__winex11_standalone_tray") continue;
    std::vector<HWND> children;
    EnumChildWindows(window, CollectWindow, reinterpret_cast<LPARAM>(&children));
    for (HWND icon : children)
      if (ClassOf(icon) == L"__winex11_tray_icon") ++icons;
  }
  Print(std::to_string(icons));
  return kDone;
}

int FileVersion(const Command& command) {
  if (command.words.size() != 1) return kUsage;
  const std::wstring file = Wide(command.words[0]);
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

}  // namespace

int main() {
  _setmode(_fileno(stdout), _O_BINARY);  // LF line ends for the scripts that read the output
  const std::optional<Command> command = ParseCommandLine();
  if (!command) return kUsage;
  static const std::map<std::string, int (*)(const Command&)> commands = {
      {"windows", ListWindows},
      {"controls", ListControls},
      {"list-count", ListCount},
      {"wait-window", WaitWindow},
      {"wait-closed", WaitClosed},
      {"set-text", SetText},
      {"click", Click},
      {"message-box", HandleMessageBox},
      {"no-message-box", NoMessageBox},
      {"post", PostTo},
      {"processes", ListProcesses},
      {"wait-gone", WaitGone},
      {"wait-exit", WaitExit},
      {"kill", KillAll},
      {"tray-icons", CountTrayIcons},
      {"file-version", FileVersion},
  };

  auto it = commands.find(command->name);
  if (it == commands.end()) {
    std::fprintf(stderr, "quilldriver: unknown command (see the header of quilldriver.cpp)\n");
    return kUsage;
  }
  return it->second(*command);
}
