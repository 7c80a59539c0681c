#pragma once
// The collector's start-up before its window exists: one instance only, the run switch, the encrypted database
// file beside the executable, this run's log file and the configuration. Each step may end the program; the
// object says what the program does next and the caller carries it out.
#include <functional>
#include <string>
#include <vector>

#include "collector/shell/settings.h"
#include "platform/notifier.h"
#include "platform/temp_files.h"

namespace quill::shell {

enum class StartupOutcome {
  kCreateMainWindow,  // everything is in place: create the hidden main window and run the message loop
  kEndSilently,       // another instance runs, or the switch is missing or unknown: no window, no message
  kEndAfterMessage,   // the user has been told why (the encrypted database file is missing)
};

struct StartupDecision {
  StartupOutcome outcome = StartupOutcome::kEndSilently;
  int exitCode = 0;  // every ending of the start-up exits with 0
};

class StartupSequence {
 public:
  // claimInstance creates the single-instance object and keeps it for the life of the process; it answers
  // false when another instance already holds it. The log file of the run is made in tempFiles' folder.
  StartupSequence(Settings& settings, platform::Notifier& notifier, platform::TempFiles& tempFiles,
                  std::function<bool()> claimInstance);

  // Runs the steps in order. moduleDirectory is the folder of the executable with its trailing separator;
  // arguments are those after the program name. Fills RunMode, MarkerFilePath, LogFilePath and whatever the
  // configuration files hold.
  StartupDecision Run(const std::string& moduleDirectory, const std::vector<std::string>& arguments);

 private:
  Settings& settings_;
  platform::Notifier& notifier_;
  platform::TempFiles& tempFiles_;
  std::function<bool()> claimInstance_;
};

}  // namespace quill::shell
