#pragma once
#include <string>

#include "platform/notifier.h"

namespace quill::tools {

// Prints the code of the catalog rule that matches NAME and VERSION (terminal encoding) and returns
// kExitOk, or prints nothing and returns kExitNoMatch.
int MatchCommand(const std::string& catalogPath, const std::string& name, const std::string& version,
                 platform::Notifier& notifier);

}  // namespace quill::tools
