#pragma once
// The collector's command line: exactly one of two switches decides how it runs; anything else, or nothing,
// ends the program before it does any work.
#include <optional>
#include <string>
#include <vector>

namespace quill::shell {

inline constexpr char kAutoExecSwitch[] = "/AutoExec";    // started by the tray agent: RunMode 0
inline constexpr char kSetupInfoSwitch[] = "/SetupInfo";  // set-up run: RunMode 1, the details button shows

// RunMode for the arguments that follow the program name: 0 for "/AutoExec", 1 for "/SetupInfo", compared
// without regard to ASCII case. Only the first argument counts. Nothing when there is no argument or the
// first one is neither switch.
std::optional<int> RunModeFromArguments(const std::vector<std::string>& arguments);

}  // namespace quill::shell
