// quilldriver.exe: drives and inspects the Windows programs under test from another process (under Wine).
// Output is UTF-8, one item per line. Exit status: 0 done/found, 1 not found or timed out, 2 bad command line.
//
//   quilldriver windows [--title T] [--class C] [--pid N]
//       Top-level windows (hidden ones too), one line each: hwnd pid visible class title (tab-separated).
//   quilldriver controls (--title T | --hwnd H) [--class C]
//       Child windows of the first top-level match: id class visible enabled text (tab-separated; line ends in
//       a text are written as \n).
//   quilldriver list-count (--title T | --hwnd H) [--class C] ID
//       Number of items in the list view with control id ID of the first top-level match.
//   quilldriver wait-window --title T [--class C] [--timeout MS]
//       Waits until such a top-level window exists; prints its hwnd.
//   quilldriver message-box [--caption C] [--pid N] [--timeout MS] [--press ok|close|none]
//       Waits (default 10000 ms) for a visible message box (a #32770 window holding the text control 0xFFFF),
//       prints its caption on line 1 and its text on line 2 (line ends as \n), then presses OK (default),
//       sends WM_CLOSE, or leaves it.
//   quilldriver no-message-box [--caption C] [--pid N] [--for MS]
//       Watches for MS (default 2000) ms; exit 0 when no message box appeared, else prints it and exits 1.
//   quilldriver post (--title T | --hwnd H) [--class C] MESSAGE [WPARAM [LPARAM]]
//       Posts a message to the first top-level match. MESSAGE is a number or WM_TIMER, WM_CLOSE, WM_COMMAND,
//       WM_SYSCOMMAND; WPARAM/LPARAM are numbers (0x.. for hex).
//   quilldriver processes NAME
//       Process ids of the running processes whose executable is NAME (case-insensitive), one per line.
//   quilldriver wait-gone NAME [--timeout MS]
//       Waits until no process NAME runs.
//   quilldriver wait-exit PID [--timeout MS]
//       Waits for a process to end and prints its exit code.
//   quilldriver kill NAME
//       Terminates every process NAME (exit code 1 for them).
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

  bool Matches(HWND window) const {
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

std::vector<DWORD> ProcessesNamed(const std::string& name) {
  std::vector<DWORD> ids;
  Handle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot.valid()) return ids;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  const std::wstring wanted = Wide(name);
  for (BOOL more = Process32FirstW(snapshot.h, &entry); more; more = Process32NextW(snapshot.h, &entry)) {
    if (_wcsicmp(entry.szExeFile, wanted.c_str()) == 0) ids.push_back(entry.th32ProcessID);
  }
  return ids;
}

std::optional<UINT> MessageNamed(const std::string& text) {
  static const std::map<std::string, UINT> names = {
      {"WM_TIMER", WM_TIMER}, {"WM_CLOSE", WM_CLOSE}, {"WM_COMMAND", WM_COMMAND}, {"WM_SYSCOMMAND", WM_SYSCOMMAND}};
  auto it = names.find(text);
  if (it != names.end()) return it->second;
  char* end = nullptr;
  unsigned long value = std::strtoul(text.c_str(), &end, 0);
  if (end == text.c_str() || *end != '\0') return std::nullopt;
  return static_cast<UINT>(value);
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
  if (command.words.empty()) return kUsage;
  const std::optional<UINT> message = MessageNamed(command.words[0]);
  if (!message) return kUsage;
  const WPARAM wParam = command.words.size() > 1 ? std::strtoul(command.words[1].c_str(), nullptr, 0) : 0;
  const LPARAM lParam = command.words.size() > 2 ? std::strtol(command.words[2].c_str(), nullptr, 0) : 0;
  HWND window = FindTopLevel(command);
  if (!window) return kNotFound;
  return PostMessageW(window, *message, wParam, lParam) ? kDone : kNotFound;
}

int ListProcesses(const Command& command) {
  if (command.words.empty()) return kUsage;
  const std::vector<DWORD> ids = ProcessesNamed(command.words[0]);
  for (DWORD id : ids) Print(std::to_string(id));
  return ids.empty() ? kNotFound : kDone;
}

int WaitGone(const Command& command) {
  if (command.words.empty()) return kUsage;
  const bool gone = WaitFor(command.Number("timeout", 10000), [&] { return ProcessesNamed(command.words[0]).empty(); });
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
  const std::vector<DWORD> ids = ProcessesNamed(command.words[0]);
  for (DWORD id : ids) {
    Handle process(OpenProcess(PROCESS_TERMINATE, FALSE, id));
    if (process.valid()) TerminateProcess(process.h, 1);
  }
  return ids.empty() ? kNotFound : kDone;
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
      {"message-box", HandleMessageBox},
      {"no-message-box", NoMessageBox},
      {"post", PostTo},
      {"processes", ListProcesses},
      {"wait-gone", WaitGone},
      {"wait-exit", WaitExit},
      {"kill", KillAll},
  };

  auto it = commands.find(command->name);
  if (it == commands.end()) {
    std::fprintf(stderr, "quilldriver: unknown command (see the header of quilldriver.cpp)\n");
    return kUsage;
  }
  return it->second(*command);
}
