#pragma once
// The decisions of the collector's hidden main window, apart from the window itself: what its initialisation
// does once the dialog exists, the report button's check and the close request. The window procedure turns
// messages into these calls and does only the windowing (icons, timers, controls).
#include <functional>
#include <string>

#include "collector/shell/cycle_controller.h"
#include "collector/shell/cycle_store.h"
#include "collector/shell/log_writer.h"
#include "collector/shell/settings.h"
#include "platform/notifier.h"

namespace quill::shell {

struct MainWindowParts {
  Settings& settings;
  LogWriter& log;
  platform::Notifier& notifier;
  CycleController& cycle;
  CycleStore& store;
  // Composes the computer key from the disk serial, the first adapter's MAC or the processor; "" when none of
  // them gives one. Shows nothing itself.
  std::function<std::string()> buildTerminalKey;
  // Decrypts the encrypted database file into the working database; false (the user has been told) when it
  // could not be loaded.
  std::function<bool()> startStore;
  // Where a composed key is kept: softwareTool.lic in the program folder.
  std::string terminalInfoPath;
};

enum class InitOutcome {
  kStartTimer,  // start timer 100 with TimerPeriod()
  kQuit,        // the user has been told; post the quit message
};

class MainWindowLogic {
 public:
  explicit MainWindowLogic(MainWindowParts parts);

  // The initialisation after COM was entered for the window's thread (comReady false when that failed):
  // computer key, its log record, the working database, the window's copy of UnitKey.
  InitOutcome Initialise(bool comReady);
  // Heartbeat period in milliseconds.
  unsigned TimerPeriod() const;

  // Button 1068: tells the user when the server settings are incomplete; otherwise there is nothing to do.
  void OnReportButton();
  // Close request: the working database is closed (the window kills its timers itself).
  void OnClose();

 private:
  bool EnsureTerminalKey();

  MainWindowParts parts_;
};

}  // namespace quill::shell
