// Quillon.exe, the collector: start-up, then the hidden main window's message loop. Everything it decides is
// in collector/shell; this file only wires the parts together in the order the start-up needs them.
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "collector/hardware/adapters.h"
#include "collector/hardware/terminal_key.h"
#include "collector/program/com_apartment.h"
#include "collector/program/main_dialog.h"
#include "collector/reports/analysis_results.h"
#include "collector/shell/activity_log.h"
#include "collector/shell/config_loader.h"
#include "collector/shell/cycle_controller.h"
#include "collector/shell/cycle_store.h"
#include "collector/shell/main_window_logic.h"
#include "collector/shell/server_exchange.h"
#include "collector/shell/settings.h"
#include "collector/shell/startup.h"
#include "collector/software/collect_software.h"
#include "collector/store/file_helpers.h"
#include "collector/store/work_db_startup.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/debug_output.h"
#include "platform/disks.h"
#include "platform/file_version.h"
#include "platform/http_client.h"
#include "platform/network_adapters.h"
#include "platform/processes.h"
#include "platform/system_info.h"
#include "platform/system_registry.h"
#include "platform/system_wmi.h"
#include "platform/temp_files.h"
#include "platform/win32/instance_mutex.h"
#include "platform/win32/message_box_notifier.h"
#include "platform/win32/message_loop.h"

namespace {

using namespace quill;

// The arguments after the program name, as the C runtime split them (system code page).
std::vector<std::string> CommandArguments() {
  std::vector<std::string> arguments;
  for (int i = 1; i < __argc; ++i) arguments.emplace_back(__argv[i]);
  return arguments;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // The templates hold a list view and a progress bar.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  platform::SystemInfo& system = platform::SystemInformation();
  platform::Clock& clock = platform::SystemClock();
  platform::TempFiles& tempFiles = platform::SystemTempFiles();
  platform::win32::MessageBoxNotifier notifier;
  shell::Settings settings;
  const std::string moduleDirectory = store::GetModuleDirectory(system);

  // Held until the process ends.
  platform::win32::InstanceMutex instanceMutex(platform::win32::ExecutableBaseName(L"Quillon"));
  shell::StartupSequence startup(settings, notifier, tempFiles, [&instanceMutex] { return instanceMutex.Claim(); });
  const shell::StartupDecision decision = startup.Run(moduleDirectory, CommandArguments());
  if (decision.outcome != shell::StartupOutcome::kCreateMainWindow) return decision.exitCode;

  shell::ActivityLog log(settings.LogFilePath, clock);
  const std::unique_ptr<platform::HttpClient> http = platform::MakeSystemHttpClient();
  shell::ServerExchange server(*http, platform::SystemCodePage(), log, settings.ServerHost, settings.ServerPort,
                               settings.HeartbeatPath, settings.PostDataPath);
  shell::WorkDbCycleStore workDb;

  software::SoftwareSources sources{platform::SystemRegistry(),     platform::SystemWmi(),
                                    platform::SystemProcesses(),    platform::SystemFileVersions(),
                                    clock,                          platform::SystemDebugOutput(),
                                    system.IsWow64Process()};

  shell::CycleController cycle(shell::CycleParts{
      settings, log, server, workDb, [] { return hardware::BuildAdapterList(platform::SystemNetworkAdapters()); },
      [&](const std::string& terminalKey, const std::string& unitKey) {
        software::CollectSoftware(sources, system, notifier, terminalKey, unitKey);
      },
      [&clock](unsigned milliseconds) { clock.Sleep(milliseconds); }, platform::SystemCodePage()});

  shell::MainWindowLogic logic(shell::MainWindowParts{
      settings, log, notifier, cycle, workDb,
      [&system] {
        return hardware::BuildTerminalKey(platform::SystemDisks(), platform::SystemNetworkAdapters(), system);
      },
      [&] { return store::StartWorkDb(settings.MarkerFilePath, clock, tempFiles, notifier).loaded; },
      moduleDirectory + shell::kTerminalInfoFileName});

  // Declared before the window: COM is left only after the window and everything it used are gone.
  program::ComApartment com;
  program::MainDialog dialog(program::MainDialogParts{instance, settings, logic, cycle, com, [&settings] {
    std::vector<reports::AnalysisResultRow> rows;
    reports::QueryAnalysisResults(settings.TerminalKey, rows);
    return program::ResultListCells(rows);
  }});
  if (!dialog.Create()) return 0;
  return platform::win32::RunMessageLoop(dialog.Window());
}
