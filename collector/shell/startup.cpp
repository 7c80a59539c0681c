#include "collector/shell/startup.h"

#include <sys/stat.h>

#include <utility>

#include "collector/shell/activity_log.h"
#include "collector/shell/config_loader.h"
#include "collector/shell/run_switch.h"

namespace quill::shell {
namespace {

// stat takes the path in the system code page on Windows as well, like every other file name here.
bool IsExistingFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == S_IFREG;
}

}  // namespace

StartupSequence::StartupSequence(Settings& settings, platform::Notifier& notifier, platform::TempFiles& tempFiles,
                                 std::function<bool()> claimInstance)
    : settings_(settings), notifier_(notifier), tempFiles_(tempFiles), claimInstance_(std::move(claimInstance)) {}

StartupDecision StartupSequence::Run(const std::string& moduleDirectory, const std::vector<std::string>& arguments) {
  // The instance is claimed before the switch is looked at: a second copy ends silently whatever it was given.
  if (!claimInstance_()) return {StartupOutcome::kEndSilently, 0};

  const std::optional<int> runMode = RunModeFromArguments(arguments);
  if (!runMode) return {StartupOutcome::kEndSilently, 0};
  settings_.RunMode = *runMode;

  settings_.MarkerFilePath = moduleDirectory + kMarkerFileName;
  if (!IsExistingFile(settings_.MarkerFilePath)) {
    notifier_.Notify(L"系统文件缺失！工具无法正常运行", L"软件检查工具");
    return {StartupOutcome::kEndAfterMessage, 0};
  }

  // Without a log file the run goes on unrecorded: the path stays empty and every record is dropped.
  settings_.LogFilePath = CreateLogFile(tempFiles_);
  LoadConfiguration(moduleDirectory + kNetSetupFileName, moduleDirectory, settings_);
  return {StartupOutcome::kCreateMainWindow, 0};
}

}  // namespace quill::shell
