// The collector's start-up up to its first timer with a 20 MB catalog: decrypting the delivered file into a
// temporary copy, the 50 ms pause, loading the copy into ":memory:", removing the copy, and building the
// matcher's index from the loaded catalog as the collection does. Elapsed time, since the start-up waits on
// the disk and the pause; the file is made once and then sits in the page cache. Goal: under 0.5 s.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/collector/bench_seams.h"
#include "bench/collector/catalog_workload.h"
#include "collector/analysis/software_analyzer.h"
#include "collector/store/file_codec.h"
#include "collector/store/load_or_save.h"
#include "collector/store/temp_db_copy.h"
#include "collector/store/work_db.h"
#include "collector/store/work_db_startup.h"
#include "platform/clock.h"
#include "platform/temp_files.h"
#include "tests/support/scratch_folder.h"

namespace quill::bench {
namespace {

struct Catalog {
  Catalog() {
    const CatalogWorkload workload(kCatalogRules, 0);
    bytes = WriteEncryptedCatalog(path, workload.Catalog(), kCatalogDescriptionBytes);
  }
  testing::ScratchFolder folder;
  std::string path = folder.PathOf("Quillbase.Dll");
  long long bytes = -1;
};

const Catalog& TheCatalog() {
  static const Catalog catalog;
  return catalog;
}

void ReportCatalog(benchmark::State& state, std::size_t rules) {
  state.counters["catalog_MB"] = static_cast<double>(TheCatalog().bytes) / 1e6;
  state.counters["rules"] = static_cast<double>(rules);
}

void BM_Startup(benchmark::State& state) {
  const Catalog& catalog = TheCatalog();
  CountingNotifier notifier;
  std::size_t rules = 0;
  for (auto _ : state) {
    const store::WorkDbStart start =
        store::StartWorkDb(catalog.path, platform::SystemClock(), platform::SystemTempFiles(), notifier);
    analysis::SoftwareAnalyzer analyzer(platform::SystemClock());
    if (!start.loaded || !start.copyLeftBehind.empty() || !analyzer.LoadKeywords()) {
      state.SkipWithError("the start-up failed");
      break;
    }
    rules = analyzer.Entries().size();
    state.PauseTiming();
    store::CloseWorkDb();
    state.ResumeTiming();
  }
  ReportCatalog(state, rules);
  state.counters["pause_ms_included"] = 50;
  state.counters["goal_ms"] = 500;
}

// The steps on their own, the pause left out: decrypting into the temporary copy (and removing it), loading a
// plain copy into memory, and the rules with the matcher's index.
void BM_Decrypt(benchmark::State& state) {
  const Catalog& catalog = TheCatalog();
  CountingNotifier notifier;
  for (auto _ : state) {
    store::TempDbCopy copy(platform::SystemTempFiles(), notifier);
    if (!store::DecodeToTemp(copy, catalog.path)) {
      state.SkipWithError("cannot decrypt");
      break;
    }
  }
  ReportCatalog(state, 0);
}

void BM_Load(benchmark::State& state) {
  const Catalog& catalog = TheCatalog();
  CountingNotifier notifier;
  store::TempDbCopy copy(platform::SystemTempFiles(), notifier);
  if (!store::DecodeToTemp(copy, catalog.path)) {
    state.SkipWithError("cannot decrypt");
    return;
  }
  for (auto _ : state) {
    if (store::OpenWorkDb() != SQLITE_OK || store::LoadOrSave(store::WorkDb(), copy.path(), store::kLoadFromFile) != 1) {
      state.SkipWithError("cannot load");
      break;
    }
    state.PauseTiming();
    store::CloseWorkDb();
    state.ResumeTiming();
  }
  ReportCatalog(state, 0);
}

void BM_MatcherIndex(benchmark::State& state) {
  const Catalog& catalog = TheCatalog();
  CountingNotifier notifier;
  platform::UnpausedClock clock{platform::SystemClock()};
  if (!store::StartWorkDb(catalog.path, clock, platform::SystemTempFiles(), notifier).loaded) {
    state.SkipWithError("cannot start the working database");
    return;
  }
  std::size_t rules = 0;
  for (auto _ : state) {
    analysis::SoftwareAnalyzer analyzer(clock);
    benchmark::DoNotOptimize(analyzer.LoadKeywords());
    rules = analyzer.Entries().size();
  }
  store::CloseWorkDb();
  ReportCatalog(state, rules);
}

BENCHMARK(BM_Startup)->Name("Startup/20MB_catalog/goal:under_500ms")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Decrypt)->Name("Startup/part:decrypt_to_temp_copy")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Load)->Name("Startup/part:load_into_memory")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MatcherIndex)->Name("Startup/part:rules_and_matcher_index")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quill::bench

BENCHMARK_MAIN();
