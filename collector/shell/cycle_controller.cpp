#include "collector/shell/cycle_controller.h"

#include <utility>

#include "collector/shell/cycle_log_texts.h"
#include "collector/shell/upload_text.h"

namespace quill::shell {

CycleController::CycleController(CycleParts parts) : parts_(std::move(parts)) {}

void CycleController::KeepUnitKey() { unitKeyCopy_ = parts_.settings.UnitKey; }

bool CycleController::HeartbeatConfigured() const {
  const Settings& s = parts_.settings;
  return !s.ServerHost.empty() && !s.ServerPort.empty() && !s.HeartbeatPath.empty();
}

bool CycleController::UploadConfigured() const {
  const Settings& s = parts_.settings;
  return !s.ServerHost.empty() && !s.ServerPort.empty() && !s.PostDataPath.empty();
}

void CycleController::OnTimer(unsigned timerId) {
  if (parts_.settings.UserName.empty() || timerId != kHeartbeatTimerId) return;
  if (!HeartbeatConfigured()) return;
  if (cycleReady_ != 1 || cycleRunning_) return;
  cycleReady_ = 0;
  if (parts_.server.Heartbeat(parts_.settings.TerminalKey)) RunCycle();
  cycleReady_ = 1;
}

void CycleController::RunCycle() {
  if (cycleRunning_) return;
  cycleRunning_ = true;
  RunCycleSteps();
  cycleRunning_ = false;
}

void CycleController::RunCycleSteps() {
  Settings& settings = parts_.settings;
  CycleStore& store = parts_.store;

  // Every statement runs even after one failed; the first failure is remembered, since a later success
  // overwrites the status and the tables may then still hold another run's rows.
  int clearFailure = 0;
  if (store.Status() == 0) {
    for (const char* statement : kClearResultStatements) {
      const int code = store.ExecuteRecorded(statement);
      if (clearFailure == 0) clearFailure = code;
    }
  }

  settings.UnitKey = unitKeyCopy_;
  std::string text = UploadTextHead(settings.TerminalKey, parts_.adapterList());
  parts_.log.Write(LogCollectionStart(parts_.codePage));
  parts_.collectSoftware(settings.TerminalKey, settings.UnitKey);
  parts_.sleep(kCollectionSettleMs);

  int failure = store.Status() != 0 ? store.Status() : clearFailure;
  TextRows rows;
  if (failure == 0) failure = store.Query(kUploadAnalysisQuery, rows);
  if (failure != 0) {
    parts_.log.Write(LogStoreUnhealthy(parts_.codePage, failure));
    return;
  }
  text += UploadTextTail(rows);

  if (!UploadConfigured()) return;
  if (parts_.server.Upload(text)) cycleReady_ = 1;
}

}  // namespace quill::shell
