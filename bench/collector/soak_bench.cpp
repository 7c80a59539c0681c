// The collector's run cycle, many times over in one process, as it runs for weeks on a desktop: the heartbeat
// timer over the real server exchange (a scripted transport answers "1" to every heartbeat and "1000" to
// every upload), the real working database started from an encrypted catalog, the registry fixture as the
// computer's registry, the real activity log, and a fixed clock whose pauses cost nothing.
//
// It fails (exit 1) when a cycle uploads something other than the first cycle did, when a heartbeat did not
// lead to an upload, or when the memory in use grew by more than the limit between cycle 10 and the last.
// Under LeakSanitizer a leak fails it at exit as well.
//
//   soak_bench [--cycles N] [--max-growth-kb K] [--registry FILE.reg] [--no-memory-limit]
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "bench/collector/bench_seams.h"
#include "bench/collector/catalog_workload.h"
#include "collector/shell/activity_log.h"
#include "collector/shell/cycle_controller.h"
#include "collector/shell/cycle_store.h"
#include "collector/shell/server_exchange.h"
#include "collector/shell/settings.h"
#include "collector/software/collect_software.h"
#include "collector/store/work_db_startup.h"
#include "platform/code_page.h"
#include "platform/http_client.h"
#include "platform/memory_registry.h"
#include "platform/system_info.h"
#include "platform/temp_files.h"
#include "platform/unpaused_clock.h"
#include "tests/support/scratch_folder.h"

namespace quill::bench {
namespace {

constexpr char kHeartbeatPath[] = "api/Client/Heartbeat";
constexpr char kPostDataPath[] = "api/Computer/PostData";
constexpr std::int64_t kFixedTime = 1700000000;  // 2023-11-14 22:13:20 UTC
constexpr int kBaselineCycle = 10;

struct Options {
  int cycles = 1000;
  long long maxGrowthKb = 1024;
  bool memoryLimit = true;
  std::string registryPath = QUILL_SOAK_REGISTRY;
};

// Always the same moment: the rows and uploads of one cycle are those of every other.
class FixedClock final : public platform::Clock {
 public:
  platform::LocalTime Now() override { return ToLocalTime(kFixedTime); }
  std::int64_t UnixTimeNow() override { return kFixedTime; }
  platform::LocalTime ToLocalTime(std::int64_t unixSeconds) override {
    return platform::SystemClock().ToLocalTime(unixSeconds);
  }
  void Sleep(unsigned) override {}
};

// The management server: "1" to every heartbeat, "1000" to every upload. It keeps the first upload's body
// and compares every later one with it, keeping nothing else, so that it does not grow with the cycles.
class SoakServer final : public platform::HttpClient {
 public:
  platform::FormPostResult Post(const platform::FormPost& request) override {
    platform::FormPostResult result;
    result.statusRead = true;
    result.status = 200;
    if (request.objectPath == std::string("/") + kHeartbeatPath) {
      ++heartbeats;
      result.body = "1";
    } else if (request.objectPath == std::string("/") + kPostDataPath) {
      ++uploads;
      if (uploads == 1) {
        firstUpload = request.body;
      } else if (request.body != firstUpload && firstDifferentUpload == 0) {
        firstDifferentUpload = uploads;
      }
      result.body = "1000";
    } else {
      result.status = 404;
    }
    return result;
  }

  long long heartbeats = 0;
  long long uploads = 0;
  long long firstDifferentUpload = 0;  // the upload's number, 0 while all were alike
  std::string firstUpload;
};

struct Memory {
  long long rssKb = -1;        // VmRSS of /proc/self/status
  long long heapInUse = -1;    // bytes the allocator has handed out (mallinfo2)
};

Memory MeasureMemory() {
  Memory memory;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) memory.rssKb = std::atoll(line.c_str() + 6);
  }
  memory.heapInUse = static_cast<long long>(mallinfo2().uordblks);
  return memory;
}

// The catalog's keyword rules for the fixture's products (GBK where the names are Chinese).
std::vector<CatalogRow> FixtureCatalog() {
  return {
      {"1", "\xB0\xEC\xB9\xAB\xCC\xD7\xBC\xFE", "", "\xB0\xEC\xB9\xAB\xCC\xD7\xBC\xFE", ""},  // 办公套件
      {"2", "Quill Editor", "", "Quill Editor", "^Patch"},
      {"3", "Quill Legacy", "", "Legacy;$0.9", ""},
      {"4", "Rising", "", "#Rising;#Antivirus", ""},
  };
}

int Soak(const Options& options) {
  testing::ScratchFolder folder;
  FixedClock fixedClock;
  platform::UnpausedClock clock(fixedClock);
  CountingNotifier notifier;

  const std::string catalogPath = folder.PathOf("Quillbase.Dll");
  if (WriteEncryptedCatalog(catalogPath, FixtureCatalog(), 64) < 0) {
    std::fprintf(stderr, "soak: cannot write the catalog\n");
    return 1;
  }
  const store::WorkDbStart start = store::StartWorkDb(catalogPath, clock, platform::SystemTempFiles(), notifier);
  if (!start.loaded) {
    std::fprintf(stderr, "soak: cannot start the working database\n");
    return 1;
  }

  platform::MemoryRegistry registry(platform::RegistryViews::Wow64);
  platform::RegFileError error;
  if (!platform::LoadRegFile(registry, options.registryPath, kFixedTime, error)) {
    std::fprintf(stderr, "soak: %s:%d: %s\n", options.registryPath.c_str(), error.line, error.message.c_str());
    return 1;
  }
  EmptyWmi wmi;
  NoProcesses processes;
  NoFileVersions fileVersions;
  DroppedDebugOutput debugOutput;
  const software::SoftwareSources sources{registry, wmi, processes, fileVersions, clock, debugOutput, true};

  shell::Settings settings;
  settings.UserName = "soak";
  settings.UnitKey = "UNIT-1";
  settings.TerminalKey = "WD-WCAV5K217843#00-1C-42-8F-3A-11";
  settings.ServerHost = "127.0.0.1";
  settings.ServerPort = "8080";
  settings.HeartbeatPath = kHeartbeatPath;
  settings.PostDataPath = kPostDataPath;
  shell::ActivityLog log(folder.PathOf("Log_soak.tmp"), clock);
  SoakServer server;
  shell::ServerExchange exchange(server, platform::SystemCodePage(), log, settings.ServerHost, settings.ServerPort,
                                 settings.HeartbeatPath, settings.PostDataPath);
  shell::WorkDbCycleStore workDb;
  platform::SystemInfo& system = platform::SystemInformation();
  shell::CycleController cycle(shell::CycleParts{
      settings, log, exchange, workDb, [] { return std::string("192.168.1.10#00-1C-42-8F-3A-11"); },
      [&](const std::string& terminalKey, const std::string& unitKey) {
        software::CollectSoftware(sources, system, notifier, terminalKey, unitKey);
      },
      [&clock](unsigned milliseconds) { clock.Sleep(milliseconds); }, platform::SystemCodePage()});
  cycle.KeepUnitKey();

  Memory baseline, last;
  for (int n = 1; n <= options.cycles; ++n) {
    cycle.OnTimer(shell::kHeartbeatTimerId);
    if (server.uploads != n) {
      std::fprintf(stderr, "soak: cycle %d: %lld heartbeats led to %lld uploads\n", n, server.heartbeats,
                   server.uploads);
      workDb.Close();
      return 1;
    }
    if (n == kBaselineCycle) baseline = MeasureMemory();
  }
  last = MeasureMemory();
  workDb.Close();

  // Computer key "$" adapters "$" analysis rows joined by "$": a soak that matched nothing would prove little.
  const std::size_t adapters = server.firstUpload.find('$');
  const std::size_t rows = adapters == std::string::npos ? adapters : server.firstUpload.find('$', adapters + 1);
  long long analysisRows = 0;
  if (rows != std::string::npos && rows + 1 < server.firstUpload.size()) {
    analysisRows = 1;
    for (std::size_t i = rows + 1; i < server.firstUpload.size(); ++i) analysisRows += server.firstUpload[i] == '$';
  }
  const long long rssGrowthKb = last.rssKb - baseline.rssKb;
  const long long heapGrowthKb = (last.heapInUse - baseline.heapInUse) / 1024;
  std::printf("cycles: %d, each uploading the same %zu bytes with %lld analysis rows (%lld pauses of %lld ms in "
              "all left out)\n",
              options.cycles, server.firstUpload.size(), analysisRows, clock.Pauses(), clock.PausedMilliseconds());
  std::printf("memory after cycle %d: RSS %lld kB, heap in use %lld kB\n", kBaselineCycle, baseline.rssKb,
              baseline.heapInUse / 1024);
  std::printf("memory after cycle %d: RSS %lld kB, heap in use %lld kB\n", options.cycles, last.rssKb,
              last.heapInUse / 1024);
  std::printf("growth: RSS %+lld kB, heap in use %+lld kB (limit %lld kB%s)\n", rssGrowthKb, heapGrowthKb,
              options.maxGrowthKb, options.memoryLimit ? "" : ", not applied");

  int result = 0;
  if (server.firstDifferentUpload != 0) {
    std::fprintf(stderr, "soak: upload %lld differs from the first\n", server.firstDifferentUpload);
    result = 1;
  }
  if (analysisRows == 0) {
    std::fprintf(stderr, "soak: the upload holds no analysis rows: %s\n", server.firstUpload.c_str());
    result = 1;
  }
  if (notifier.messages != 0) {
    std::fprintf(stderr, "soak: %d messages would have been shown\n", notifier.messages);
    result = 1;
  }
  if (options.memoryLimit && (rssGrowthKb > options.maxGrowthKb || heapGrowthKb > options.maxGrowthKb)) {
    std::fprintf(stderr, "soak: memory grew by more than %lld kB\n", options.maxGrowthKb);
    result = 1;
  }
  std::printf("%s\n", result == 0 ? "ok" : "FAILED");
  return result;
}

}  // namespace
}  // namespace quill::bench

int main(int argc, char** argv) {
  quill::bench::Options options;
  CLI::App app{"soak_bench - the collector's run cycle many times over: same upload, no memory growth"};
  app.add_option("--cycles", options.cycles, "Cycles to run")
      ->check(CLI::Range(quill::bench::kBaselineCycle + 1, 100000000));
  app.add_option("--max-growth-kb", options.maxGrowthKb, "Memory growth allowed from cycle 10 to the last")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--registry", options.registryPath, "Registry export (.reg) standing for the computer");
  app.add_flag("--no-memory-limit", [&](std::int64_t) { options.memoryLimit = false; },
               "Compare the uploads only (under AddressSanitizer, whose memory figures are its own)");
  CLI11_PARSE(app, argc, argv);
  return quill::bench::Soak(options);
}
