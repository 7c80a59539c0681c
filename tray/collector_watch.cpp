#include "tray/collector_watch.h"

#include <algorithm>

#include "tray/tray_texts.h"

namespace quill::tray {

CollectorLaunch CollectorLaunchFor(const std::string& programDirectory) {
  CollectorLaunch launch;
  launch.executablePath = programDirectory + kCollectorFileName;
  // Quoted, so that a directory with blanks reaches the collector as its program name and "/AutoExec" as its
  // first argument.
  launch.commandLine = "\"" + launch.executablePath + "\" /AutoExec";
  return launch;
}

bool IsCollectorListed(const std::vector<std::string>& executableNames) {
  return std::find(executableNames.begin(), executableNames.end(), kCollectorFileName) != executableNames.end();
}

CollectorWatch::CollectorWatch(platform::Processes& processes, platform::ProcessControl& control,
                               const std::string& programDirectory)
    : processes_(processes), control_(control), launch_(CollectorLaunchFor(programDirectory)) {}

bool CollectorWatch::StartCollector() { return control_.Start(launch_.executablePath, launch_.commandLine).ok; }

WatchAction CollectorWatch::OnTick() {
  std::vector<std::string> names;
  if (processes_.ListExecutableNames(names) && IsCollectorListed(names)) return WatchAction::AlreadyRunning;
  return StartCollector() ? WatchAction::Started : WatchAction::StartFailed;
}

}  // namespace quill::tray
