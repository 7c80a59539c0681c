#pragma once
// quillctl configure: writes the collector's server and unit settings (netSetup.dll, NetworkSetting.dll) into
// the program folder, as a site administrator or the installer sets a computer up.
#include <optional>
#include <string>

#include "tools/quillctl/configure_values.h"
#include "tools/quillctl/files_together.h"

namespace quill::tools {

// The options as given on the command line, in the terminal's encoding.
struct ConfigureOptions {
  std::optional<std::string> dir;  // nothing: the folder of quillctl itself
  std::string server;
  std::string port;
  std::string unit;
  std::string interval = std::to_string(kDefaultIntervalSeconds);
};

// Checks every option (ToolError on the first fault) and converts the texts to the system code page.
ConfigureValues CheckConfigureOptions(const ConfigureOptions& options);

// Writes both files into the existing folder, both or neither (ToolError otherwise).
void WriteConfiguration(const std::string& folder, const ConfigureValues& values,
                        const ReplaceFileFunction& replace);

// The command: checks, then writes into options.dir or else into programFolder. Returns the folder written to.
std::string ConfigureCommand(const ConfigureOptions& options, const std::string& programFolder);

}  // namespace quill::tools
