// quillctl: the catalog-file tool for the people who run the service.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <string>

#include "collector/shell/config_loader.h"
#include "platform/system_info.h"
#include "platform/clock.h"
#include "tools/quillctl/com_session.h"
#include "tools/quillctl/configure_command.h"
#include "tools/quillctl/hardware_command.h"
#include "tools/quillctl/inventory_command.h"
#include "tools/quillctl/match_command.h"
#include "tools/quillctl/store_file_commands.h"
#include "tools/quillctl/stderr_notifier.h"
#include "tools/quillctl/stop_command.h"
#include "tools/quillctl/terminal_text.h"
#include "tools/quillctl/tool_error.h"

using namespace quill::tools;

namespace {

int Run(int argc, char** argv) {
  ComSession com;
  StderrNotifier notifier;
  CLI::App app{"quillctl - prepare and inspect the collector's catalog file (Quillbase.Dll)"};
  app.require_subcommand(1);
  app.set_help_all_flag("--help-all", "Print the help of every command");

  std::string file, input, output;
  bool force = false;
  auto* create = app.add_subcommand("create-store", "Create a new plain SQLite file holding the seven tables");
  create->add_option("FILE", file, "File to create (must not exist)")->required();
  create->callback([&] { CreateStore(file); });

  auto* encode = app.add_subcommand("encode", "Encrypt a plain store file into the delivered format");
  encode->add_option("PLAIN", input, "Plain SQLite file (left untouched)")->required();
  encode->add_option("OUT", output, "Encrypted file to write")->required();
  encode->add_flag("--force", force, "Replace OUT when it already exists (never a folder, device or PLAIN)");
  encode->callback([&] { EncodeStore(input, output, force); });

  auto* decode = app.add_subcommand("decode", "Decrypt a delivered file into a plain SQLite file");
  decode->add_option("ENCRYPTED", input, "Encrypted file (left untouched)")->required();
  decode->add_option("OUT", output, "Plain file to write")->required();
  decode->add_flag("--force", force, "Replace OUT when it already exists (never a folder, device or ENCRYPTED)");
  decode->callback([&] { DecodeStore(input, output, force); });

  std::string catalog, name, version;
  int exitCode = kExitOk;
  auto* match = app.add_subcommand("match", "Try a software name and version against a catalog's keyword rules");
  match->add_option("CATALOG", catalog, "Encrypted catalog file as delivered")->required();
  match->add_option("NAME", name, "Software name as found on a computer")->required();
  match->add_option("VERSION", version, "Version as found (may be empty)");
  match->footer("Prints the code of the matching rule and exits 0, or prints nothing and exits 1.");
  match->callback([&] { exitCode = MatchCommand(catalog, name, version, notifier); });

  InventoryOptions inventoryOptions;
  auto* inventory = app.add_subcommand(
      "inventory", "Collect the installed software as the collector does and print the stored and analysis rows");
  inventory->add_option("--catalog", inventoryOptions.catalogPath, "Encrypted catalog (default: an empty store)");
  inventory->add_option("--registry", inventoryOptions.registryPath,
                        "Registry export (.reg) to inspect instead of this computer's registry");
  inventory->add_option("--unit", inventoryOptions.unitKey, "Organisation unit key (PK_Units)");
  inventory->add_option("--computer", inventoryOptions.computerKey, "Computer key (PK_Units_PC)");
  inventory->add_flag("--tsv", inventoryOptions.tsv, "Tab-separated UTF-8 output for scripts");
  inventory->callback([&] {
    exitCode = InventoryCommand(inventoryOptions, notifier,
                                {quill::platform::SystemClock(), stdout, StderrProgressWriter()});
  });

  HardwareOptions hardwareOptions;
  std::string hardwareComputer;
  auto* hardware = app.add_subcommand(
      "hardware", "Run the collector's hardware pass (one row per hardware category) and print the rows");
  hardware->add_option("--registry", hardwareOptions.registryPath,
                       "Registry export (.reg) to read instead of this computer (WMI, disks and adapters then "
                       "answer nothing)");
  hardware->add_option("--unit", hardwareOptions.unitKey, "Organisation unit key (PK_Units)");
  auto* computer = hardware->add_option("--computer", hardwareComputer,
                                        "Computer key (PK_Units_PC; default: composed as the collector does)");
  hardware->add_flag("--tsv", hardwareOptions.tsv, "Tab-separated UTF-8 output for scripts");
  hardware->callback([&] {
    if (computer->count() > 0) hardwareOptions.computerKey = hardwareComputer;
    exitCode = HardwareCommand(hardwareOptions);
  });

  bool identityTsv = false;
  auto* identity = app.add_subcommand(
      "identity", "Print this computer's key as the collector composes it, its adapter list and its adapters");
  identity->add_flag("--tsv", identityTsv, "Tab-separated UTF-8 output for scripts");
  identity->callback([&] { exitCode = IdentityCommand(identityTsv); });

  ConfigureOptions configureOptions;
  std::string configureDir;
  auto* configure = app.add_subcommand(
      "configure", "Write the collector's server and unit settings (NetworkSetting.dll, netSetup.dll)");
  auto* dirOption = configure->add_option(
      "--dir", configureDir, "Existing folder to write into (default: the folder of quillctl, the program folder)");
  configure->add_option("--server", configureOptions.server, "Management server: host name or address")
      ->required();
  configure->add_option("--port", configureOptions.port, "Server port, 1 to 65535")->required();
  configure->add_option("--unit", configureOptions.unit, "Organisation unit key (PK_Units; default: none)");
  configure->add_option("--interval", configureOptions.interval,
                        "Heartbeat interval in whole seconds, 1 to " + std::to_string(kLongestIntervalSeconds) +
                            " (default " + std::to_string(kDefaultIntervalSeconds) +
                            "; the collector waits at least 10)");
  configure->footer(
      "Writes both files (lines ended by CR LF, text in the system code page) or, on any fault, neither; existing "
      "files are replaced, so running it again reconfigures. Values the collector could not read back exactly "
      "(characters outside the code page, control characters, overlong lines) are refused.");
  configure->callback([&] {
    if (auto inexact = FirstInexactArgument(argc, argv)) {
      throw ToolError("\"" + *inexact + "\" holds a character the system code page cannot represent");
    }
    if (dirOption->count() > 0) configureOptions.dir = configureDir;
    const std::string folder = ConfigureCommand(configureOptions, quill::platform::SystemInformation().ModuleDirectory());
    std::printf("%s and %s written in %s\n", quill::shell::kNetSetupFileName, quill::shell::kNetworkSettingFileName,
                folder.c_str());
  });

  auto* stop = app.add_subcommand("stop", "End the tray agent, then the collector, without the exit password");
  stop->callback([&] {
    exitCode = StopCommand(quill::platform::SystemProcessControl(), quill::platform::SystemClock());
  });

  UseBinaryStdout();
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);  // --help of the tool or of a command: printed to stdout, exit 0
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "quillctl: %s (see quillctl --help)\n", e.what());
    return kExitFailure;
  } catch (const ToolError& e) {
    std::fprintf(stderr, "quillctl: %s\n", e.what());
    return kExitFailure;
  }
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  // Last resort: whatever a command let through still ends as one line and the failure exit.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quillctl: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "quillctl: unexpected failure\n");
  }
  return kExitFailure;
}
