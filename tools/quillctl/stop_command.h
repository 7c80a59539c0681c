#pragma once
#include "platform/clock.h"
#include "platform/process_control.h"

namespace quill::tools {

// Ends every running tray agent (Quilltray.exe), then every collector (Quillon.exe), without the exit
// password: used by the installer before it removes or replaces the programs. The tray goes first so that its
// watch cannot start the collector again. Waits, bounded, until neither is listed any more (a terminated
// process stays in the list for a moment). Returns kExitOk when none is left, else names the survivor on
// stderr and returns kExitFailure.
int StopCommand(platform::ProcessControl& processes, platform::Clock& clock);

}  // namespace quill::tools
