#include "collector/shell/main_window_logic.h"

#include <utility>

#include "collector/shell/terminal_info_file.h"

namespace quill::shell {

MainWindowLogic::MainWindowLogic(MainWindowParts parts) : parts_(std::move(parts)) {}

bool MainWindowLogic::EnsureTerminalKey() {
  Settings& settings = parts_.settings;
  if (!settings.TerminalKey.empty()) return true;
  std::string key = parts_.buildTerminalKey();
  if (key.empty()) {
    parts_.notifier.Notify(L"不可识别的计算机终端！系统退出。", L"zuvedi");
    return false;
  }
  settings.TerminalKey = std::move(key);
  // A file that cannot be written only means the key is composed again on the next start.
  WriteTerminalKey(parts_.terminalInfoPath, settings.TerminalKey);
  return true;
}

InitOutcome MainWindowLogic::Initialise(bool comReady) {
  if (!comReady) {
    parts_.notifier.Notify(L"不能采集软件信息！", L"软件清查工具");
    return InitOutcome::kQuit;
  }
  if (!EnsureTerminalKey()) return InitOutcome::kQuit;
  parts_.log.Write(parts_.settings.TerminalKey);
  if (!parts_.startStore()) return InitOutcome::kQuit;
  parts_.cycle.KeepUnitKey();
  return InitOutcome::kStartTimer;
}

unsigned MainWindowLogic::TimerPeriod() const {
  // The loader keeps the interval positive; a negative figure would become an enormous period.
  const int period = parts_.settings.ReportInterval;
  return period > 0 ? static_cast<unsigned>(period) : 0u;
}

void MainWindowLogic::OnReportButton() {
  const Settings& s = parts_.settings;
  if (s.ServerHost.empty() || s.ServerPort.empty() || s.PostDataPath.empty()) {
    parts_.notifier.Notify(L"无网络配置数据！", L"daderudu");
  }
}

void MainWindowLogic::OnClose() { parts_.store.Close(); }

}  // namespace quill::shell
