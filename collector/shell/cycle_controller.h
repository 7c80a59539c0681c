#pragma once
// The collector's periodic work behind the hidden main window: the heartbeat timer and the run cycle that
// clears the result tables, collects and matches the installed software and uploads the result. Everything
// runs on the window's thread; the window only forwards its timer ticks and the "检查" button here.
#include <functional>
#include <string>

#include "collector/shell/cycle_store.h"
#include "collector/shell/log_writer.h"
#include "collector/shell/server_link.h"
#include "collector/shell/settings.h"
#include "platform/code_page.h"

namespace quill::shell {

inline constexpr unsigned kHeartbeatTimerId = 100;
// Pause between the collection and reading its analysis rows.
inline constexpr unsigned kCollectionSettleMs = 50;

// The result tables the cycle empties before collecting, in this order.
inline constexpr const char* kClearResultStatements[] = {
    "delete from ST_Units_PC;",
    "delete from ST_Units_SoftwareAnalysis;",
    "delete from ST_Units_SoftwareCheck;",
    "delete from ST_Units_HardwareCheck;",
};

struct CycleParts {
  Settings& settings;
  LogWriter& log;
  ServerLink& server;
  CycleStore& store;
  // The network adapters as "IP#MAC" items joined by "^"; composed anew for every cycle.
  std::function<std::string()> adapterList;
  // The software inventory for a computer key and unit key; fills the check and analysis tables.
  std::function<void(const std::string& terminalKey, const std::string& unitKey)> collectSoftware;
  std::function<void(unsigned milliseconds)> sleep;
  // The system code page the log texts are written in.
  const platform::CodePage& codePage;
};

class CycleController {
 public:
  explicit CycleController(CycleParts parts);

  // Takes the window's copy of UnitKey; every cycle restores it before it runs.
  void KeepUnitKey();

  // A timer tick. Only timer 100 counts, and only with a user name and complete heartbeat settings. While a
  // heartbeat is under way (CycleReady 0) or a cycle runs, ticks are skipped: a message box shown meanwhile
  // runs a nested message loop that delivers them.
  void OnTimer(unsigned timerId);

  // One inspection: clear, collect, upload. When the store reports an error the cycle logs it and sends
  // nothing: an upload without analysis rows would tell the server that this computer has no software.
  // A cycle asked for while one runs (the check button through a nested message loop) is not started: it
  // would empty the tables under the running collection.
  void RunCycle();

  int CycleReady() const { return cycleReady_; }

 private:
  bool HeartbeatConfigured() const;
  bool UploadConfigured() const;
  void RunCycleSteps();

  CycleParts parts_;
  std::string unitKeyCopy_;
  int cycleReady_ = 1;
  bool cycleRunning_ = false;
};

}  // namespace quill::shell
