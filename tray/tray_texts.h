#pragma once
// The tray agent's texts shown to people, and the names it shares with the collector.
namespace quill::tray {

inline constexpr wchar_t kCaption[] = L"daderudu";  // main window, tooltip and every message box
inline constexpr wchar_t kAlreadyRunning[] = L"软件检查程序已经运行！";
inline constexpr wchar_t kEnterPassword[] = L"请输入退出密码";
inline constexpr wchar_t kWrongPassword[] = L"请输入正确的退出密码或联系技术支持！";
inline constexpr wchar_t kServerUnreachable[] = L"软件检查工具管理端无法访问，请联系技术支持！";

inline constexpr char kAgentName[] = "Quilltray";     // sent as the user agent of the password check
inline constexpr char kCollectorFileName[] = "Quillon.exe";

}  // namespace quill::tray
