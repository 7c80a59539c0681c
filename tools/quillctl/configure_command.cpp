#include "tools/quillctl/configure_command.h"

#include <sys/stat.h>

#include "collector/shell/config_loader.h"
#include "tools/quillctl/file_replace.h"
#include "tools/quillctl/terminal_text.h"
#include "tools/quillctl/tool_error.h"

namespace quill::tools {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

void RequireFolder(const std::string& folder) {
  if (folder.empty()) throw ToolError("--dir: an empty folder name was given");
  // The Windows C runtime finds no folder under a name with a trailing separator ("C:\Quillon\"), except a
  // drive's root.
  std::string name = folder;
  while (name.size() > 1 && IsSeparator(name.back()) && name[name.size() - 2] != ':') name.pop_back();
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) throw ToolError(folder + ": no such folder");
  if (!S_ISDIR(info.st_mode)) throw ToolError(folder + ": not a folder");
}

}  // namespace

ConfigureValues CheckConfigureOptions(const ConfigureOptions& options) {
  ConfigureValues values;
  values.host = FromTerminal(options.server);
  CheckHost(values.host);
  values.port = ParsePort(options.port);
  values.unitKey = FromTerminal(options.unit);
  CheckUnitKey(values.unitKey);
  values.intervalSeconds = ParseIntervalSeconds(options.interval);
  return values;
}

void WriteConfiguration(const std::string& folder, const ConfigureValues& values,
                        const ReplaceFileFunction& replace) {
  RequireFolder(folder);
  WriteFilesTogether(folder,
                     {{shell::kNetSetupFileName, NetSetupBytes(values)},
                      {shell::kNetworkSettingFileName, NetworkSettingBytes(values)}},
                     replace);
}

std::string ConfigureCommand(const ConfigureOptions& options, const std::string& programFolder) {
  const ConfigureValues values = CheckConfigureOptions(options);
  if (!options.dir && programFolder.empty()) {
    throw ToolError("the folder of quillctl cannot be determined; name one with --dir");
  }
  const std::string folder = options.dir.value_or(programFolder);
  WriteConfiguration(folder, values, MoveOver);
  return folder;
}

}  // namespace quill::tools
