#pragma once
// The collector's settings: filled once at start-up from the command line and the configuration files in the
// program folder; afterwards only TerminalKey changes. An empty text means "not configured".
#include <string>

namespace quill::shell {

// Seconds the heartbeat timer waits until the configuration says otherwise. The loader turns the configured
// value into milliseconds; a missing netSetup.dll leaves this figure as it is.
inline constexpr int kInitialReportInterval = 60;

struct Settings {
  int RunMode = 0;  // 0 for "/AutoExec", 1 for "/SetupInfo"
  int ReportInterval = kInitialReportInterval;
  std::string UnitKey;      // PK_Units of the organisation unit
  std::string TerminalKey;  // PK_Units_PC of this computer
  std::string AssetNumber;
  std::string UserName;
  std::string Department;
  std::string ComputerBrand;
  std::string ComputerType;
  std::string ServerHost;
  std::string ServerPort;  // decimal digits
  std::string PostDataPath;
  std::string HeartbeatPath;
  std::string LogFilePath;
  std::string MarkerFilePath;
};

}  // namespace quill::shell
