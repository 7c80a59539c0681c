// quill-server: a small management server for development, demos and tests. It answers the collector's
// heartbeat and upload and the tray agent's exit-password check on 127.0.0.1, keeps what it receives in SQLite
// and shows it on a page.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <map>
#include <string>

#include "tools/quill-server/server_options.h"
#include "tools/quill-server/server_run.h"

using namespace quill::server;

int main(int argc, char** argv) {
  CLI::App app{"quill-server - a management server on 127.0.0.1 for development, demos and tests"};
  ServerOptions options;
  std::string password;

  app.add_option("--port", options.port, "TCP port on 127.0.0.1; 0 picks a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--db", options.dbPath, "SQLite file to keep what was received in (default: in memory)");
  const std::map<std::string, InspectMode> modes = {
      {"always", InspectMode::kAlways}, {"once", InspectMode::kOnce}, {"never", InspectMode::kNever}};
  std::string inspect = "once";
  app.add_option("--inspect", inspect,
                 "When a heartbeat is answered \"1\": always, once (per terminal key after start), never")
      ->check(CLI::IsMember({"always", "once", "never"}))
      ->capture_default_str();
  auto* passwordOption =
      app.add_option("--exit-password", password, "Exit password the tray agent's check accepts (default: none)");
  app.add_option("--catalog", options.catalogPath,
                 "Plain catalog file (as quillctl create-store makes) for software names, read-only")
      ->check(CLI::ExistingFile);
  app.add_option("--log", options.logPath, "Append the request log to this file (default: standard error)");
  app.footer(
      "Prints \"listening on 127.0.0.1:PORT\" on standard output once it listens; stops on SIGINT or SIGTERM.");

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "quill-server: %s (see quill-server --help)\n", e.what());
    return kExitFailure;
  }
  options.inspect = modes.at(inspect);
  if (*passwordOption) options.exitPassword = password;
  return RunServer(options);
}
