#include "tools/quill-server/server_run.h"

#include <httplib.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "tools/quill-server/catalog_names.h"
#include "tools/quill-server/exit_password.h"
#include "tools/quill-server/http_front_end.h"
#include "tools/quill-server/inspection_schedule.h"
#include "tools/quill-server/inventory_store.h"
#include "tools/quill-server/management_service.h"
#include "tools/quill-server/request_log.h"

namespace quill::server {
namespace {

constexpr const char* kHost = "127.0.0.1";

int Fail(const std::string& message) {
  std::fprintf(stderr, "quill-server: %s\n", message.c_str());
  return kExitFailure;
}

}  // namespace

int RunServer(const ServerOptions& options) {
  // SIGINT and SIGTERM are taken with sigwait on this thread: blocked before any other thread starts, so every
  // thread inherits the block and none is interrupted by them. A peer that closes early must not end the
  // process either.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  Clock clock = [] { return std::chrono::system_clock::now(); };
  std::string error;
  std::unique_ptr<RequestLog> log = RequestLog::Open(options.logPath, clock, error);
  if (!log) return Fail(error);
  std::unique_ptr<InventoryStore> store = InventoryStore::Open(options.dbPath, error);
  if (!store) return Fail("cannot open the database " + options.dbPath + ": " + error);
  CatalogNames catalog;
  if (!options.catalogPath.empty()) {
    std::optional<CatalogNames> loaded = CatalogNames::Load(options.catalogPath, error);
    if (!loaded) return Fail("cannot read the catalog " + options.catalogPath + ": " + error);
    catalog = std::move(*loaded);
  }
  InspectionSchedule schedule(options.inspect);
  ExitPassword exitPassword(options.exitPassword);
  ManagementService service(*store, schedule, exitPassword, clock);
  HttpFrontEnd frontEnd(service, *store, catalog, *log);

  httplib::Server server;
  frontEnd.Install(server);
  int port = options.port;
  if (port == 0) {
    port = server.bind_to_any_port(kHost);
    if (port < 0) return Fail("cannot bind a free port on 127.0.0.1");
  } else if (!server.bind_to_port(kHost, port)) {
    return Fail("cannot bind 127.0.0.1:" + std::to_string(port));
  }
  std::string address = std::string(kHost) + ":" + std::to_string(port);
  // Scripts read this line to learn the port: flushed before the first request can be answered.
  std::printf("listening on %s\n", address.c_str());
  std::fflush(stdout);
  log->Note("quill-server listening on " + address);

  bool listened = true;
  std::atomic<bool> listenerDone = false;
  pthread_t mainThread = pthread_self();
  std::thread listener([&] {
    listened = server.listen_after_bind();
    listenerDone = true;
    // Wakes the sigwait below when listening ends by itself.
    pthread_kill(mainThread, SIGTERM);
  });
  // stop() has no effect before the listening loop runs, so an early signal would leave it running for ever.
  while (!server.is_running() && !listenerDone) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  int signal = 0;
  sigwait(&stopSignals, &signal);
  server.stop();
  listener.join();
  log->Note(listened ? "quill-server stopped" : "quill-server stopped: listening failed");
  return listened ? kExitOk : kExitFailure;
}

}  // namespace quill::server
