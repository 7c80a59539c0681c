// One run cycle's collection and analysis on the processor, the 1 ms and 10 ms pauses left out: the four
// result tables emptied, the software collection over an in-memory registry of 500 Uninstall entries (ASCII
// and GBK names) against a working database started from an encrypted catalog of 20,000 keyword rules, and
// the analysis rows read back for the upload text. Goal: under 100 ms of CPU per cycle.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/collector/bench_seams.h"
#include "bench/collector/catalog_workload.h"
#include "collector/analysis/software_analyzer.h"
#include "collector/software/collect_software.h"
#include "collector/software/software_collection.h"
#include "collector/store/work_db.h"
#include "collector/store/work_db_startup.h"
#include "platform/memory_registry.h"
#include "platform/system_info.h"
#include "platform/temp_files.h"
#include "tests/support/scratch_folder.h"

namespace quill::bench {
namespace {

constexpr int kProducts = 500;
constexpr char kComputerKey[] = "WD-WCAV5K217843#00-1C-42-8F-3A-11";
constexpr char kUnitKey[] = "U-0001";

// The computer and its catalog file, made once.
struct Machine {
  Machine() : workload(kCatalogRules, kProducts) {
    AddProducts(registry, workload.Products());
    catalogBytes = WriteEncryptedCatalog(catalogPath, workload.Catalog(), kCatalogDescriptionBytes);
  }

  software::SoftwareSources Sources() {
    return {registry, wmi, processes, fileVersions, clock, debugOutput, /*underWow64=*/true};
  }

  CatalogWorkload workload;
  testing::ScratchFolder folder;
  std::string catalogPath = folder.PathOf("Quillbase.Dll");
  long long catalogBytes = -1;
  platform::MemoryRegistry registry{platform::RegistryViews::Wow64};
  EmptyWmi wmi;
  NoProcesses processes;
  NoFileVersions fileVersions;
  platform::UnpausedClock clock{platform::SystemClock()};
  DroppedDebugOutput debugOutput;
  CountingNotifier notifier;
};

Machine& TheMachine() {
  static Machine machine;
  return machine;
}

// The working database as the collector starts it.
bool StartCatalog(Machine& machine) {
  if (machine.catalogBytes < 0) return false;
  const store::WorkDbStart start =
      store::StartWorkDb(machine.catalogPath, machine.clock, platform::SystemTempFiles(), machine.notifier);
  return start.loaded && start.copyLeftBehind.empty();
}

// What the run cycle does before the collection: each delete records its result in the status, none is
// skipped because an earlier one failed.
void ClearResultTables() {
  if (store::WorkDbStatus() != 0) return;
  for (const char* sql : {"delete from ST_Units_PC;", "delete from ST_Units_SoftwareAnalysis;",
                          "delete from ST_Units_SoftwareCheck;", "delete from ST_Units_HardwareCheck;"}) {
    (void)store::ExecAndRecord(sql);
  }
}

int CountRows(const char* table) {
  store::TableResult result = store::QueryWorkDb((std::string("select count(*) from ") + table).c_str());
  return result.Rows() == 1 ? std::stoi(result.Cell(0, 0)) : -1;
}

void BM_Cycle(benchmark::State& state) {
  Machine& machine = TheMachine();
  if (!StartCatalog(machine)) {
    state.SkipWithError("cannot start the working database");
    return;
  }
  machine.clock.ResetCounts();
  std::size_t uploadTail = 0;
  for (auto _ : state) {
    ClearResultTables();
    benchmark::DoNotOptimize(software::CollectSoftware(machine.Sources(), platform::SystemInformation(),
                                                       machine.notifier, kComputerKey, kUnitKey));
    analysis::SoftwareAnalyzer analyzer(machine.clock);
    uploadTail = analyzer.AnalysisExportText().size();
  }
  if (machine.notifier.messages != 0 || store::WorkDbStatus() != 0) state.SkipWithError("the collection failed");
  state.counters["stored"] = CountRows("ST_Units_SoftwareCheck");
  state.counters["matched"] = CountRows("ST_Units_SoftwareAnalysis");
  state.counters["upload_kB"] = static_cast<double>(uploadTail) / 1024.0;
  state.counters["pauses_ms_left_out"] =
      static_cast<double>(machine.clock.PausedMilliseconds()) / static_cast<double>(state.iterations());
  state.counters["goal_cpu_ms"] = 100;
  store::CloseWorkDb();
}

// Parts of the cycle on their own: the sources (registry reading), and loading the rules with the matcher's
// index, which the collection does once per cycle.
void BM_Sources(benchmark::State& state) {
  Machine& machine = TheMachine();
  for (auto _ : state) {
    software::SoftwareCollection collection;
    software::RunSoftwareSources(machine.Sources(), 0, collection);
    benchmark::DoNotOptimize(collection.Items().size());
  }
}

void BM_LoadKeywords(benchmark::State& state) {
  Machine& machine = TheMachine();
  if (!StartCatalog(machine)) {
    state.SkipWithError("cannot start the working database");
    return;
  }
  for (auto _ : state) {
    analysis::SoftwareAnalyzer analyzer(machine.clock);
    benchmark::DoNotOptimize(analyzer.LoadKeywords());
  }
  store::CloseWorkDb();
}

BENCHMARK(BM_Cycle)->Name("Cycle/500items/20000rules/goal:cpu_under_100ms")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sources)->Name("Cycle/part:sources_500items")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadKeywords)->Name("Cycle/part:load_rules_and_matcher_index")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quill::bench

BENCHMARK_MAIN();
