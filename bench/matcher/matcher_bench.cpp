// Reference against indexed matcher: 1,000 installed items against 20,000 generated keyword rules whose words
// have the lengths of real catalog keywords (ASCII product words, GBK words of two to four characters, version
// prefixes). Both matchers run on the same data in the same process; the speed-up is printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "collector/analysis/indexed_matcher.h"
#include "collector/analysis/keyword_rule.h"
#include "platform/lead_bytes.h"
#include "collector/analysis/reference_matcher.h"

namespace quill::analysis {
namespace {

using platform::LeadByteTable;

constexpr int kRules = 20000;
constexpr int kItems = 1000;

struct Item {
  std::string name;
  std::string version;
};

class Workload {
 public:
  Workload() : random_(20240611) {
    for (int i = 0; i < 12000; ++i) asciiWords_.push_back(AsciiWord());
    for (int i = 0; i < 6000; ++i) gbkWords_.push_back(GbkWord());
    for (int i = 0; i < 3000; ++i) otherWords_.push_back(Chance(70) ? AsciiWord() : GbkWord());
    for (int i = 0; i < kRules; ++i) entries.push_back(ParseRuleText("S" + std::to_string(i), Rule()));
    for (int i = 0; i < kItems; ++i) items.push_back(MakeItem());
  }

  std::vector<CatalogKeywordEntry> entries;
  std::vector<Item> items;

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int percent) { return Between(1, 100) <= percent; }
  const std::string& Pick(const std::vector<std::string>& words) {
    return words[Between(0, static_cast<int>(words.size()) - 1)];
  }

  std::string AsciiWord() {
    std::string word(1, static_cast<char>('A' + Between(0, 25)));
    for (int n = Between(2, 9); n > 0; --n) word += static_cast<char>('a' + Between(0, 25));
    return word;
  }
  // Two to four GB2312 characters (lead 0xB0..0xF7, trail 0xA1..0xFE).
  std::string GbkWord() {
    std::string word;
    for (int n = Between(2, 4); n > 0; --n) {
      word += static_cast<char>(Between(0xB0, 0xF7));
      word += static_cast<char>(Between(0xA1, 0xFE));
    }
    return word;
  }
  const std::string& AnyWord() { return Chance(70) ? Pick(asciiWords_) : Pick(gbkWords_); }
  std::string Version() {
    return std::to_string(Between(1, 16)) + "." + std::to_string(Between(0, 9)) + "." +
           std::to_string(Between(0, 9999));
  }

  std::string Rule() {
    std::string rule;
    auto add = [&](const std::string& token) {
      if (!rule.empty()) rule += ';';
      rule += token;
    };
    if (Chance(85)) {
      for (int n = Between(1, 3); n > 0; --n) add(AnyWord());
      if (Chance(10)) add("$" + std::to_string(Between(1, 16)) + ".");
    }
    if (rule.empty() || Chance(10)) {
      for (int n = Between(1, 2); n > 0; --n) add("#" + AnyWord());
    }
    if (Chance(25)) add("^" + AnyWord());
    return rule;
  }

  // A third of the items carry the words of some rule; all carry words that no rule was made from (which may
  // still contain a rule word by chance, as real names do).
  Item MakeItem() {
    std::string name;
    auto add = [&](const std::string& word) {
      if (!name.empty()) name += ' ';
      name += word;
    };
    if (Chance(33)) {
      const CatalogKeywordEntry& entry = entries[Between(0, kRules - 1)];
      for (const std::string& word : entry.RequiredWords.empty() ? entry.AlternativeWords : entry.RequiredWords) {
        if (!word.empty() && word[0] != '$') add(word);
      }
    }
    for (int n = Between(1, 4); n > 0; --n) add(Pick(otherWords_));
    if (Chance(20)) add(AnyWord());
    return {name, Version()};
  }

  std::mt19937 random_;
  std::vector<std::string> asciiWords_;
  std::vector<std::string> gbkWords_;
  std::vector<std::string> otherWords_;
};

const Workload& Data() {
  static const Workload workload;
  return workload;
}

const LeadByteTable& Gbk() {
  static const LeadByteTable table = platform::SystemLeadBytes();
  return table;
}

void BM_ReferenceMatch(benchmark::State& state) {
  const Workload& data = Data();
  for (auto _ : state) {
    for (const Item& item : data.items) {
      benchmark::DoNotOptimize(ReferenceMatch(data.entries, item.name, item.version, Gbk()));
    }
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}

void BM_IndexedMatch(benchmark::State& state) {
  const Workload& data = Data();
  IndexedMatcher matcher(data.entries, Gbk());
  for (auto _ : state) {
    for (const Item& item : data.items) benchmark::DoNotOptimize(matcher.Match(item.name, item.version));
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}

void BM_IndexedBuild(benchmark::State& state) {
  const Workload& data = Data();
  for (auto _ : state) {
    IndexedMatcher matcher(data.entries, Gbk());
    benchmark::DoNotOptimize(matcher.EntryCount());
  }
}

BENCHMARK(BM_ReferenceMatch)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_IndexedMatch)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_IndexedBuild)->Unit(benchmark::kMillisecond);

// Both matchers must agree on the workload, or the timing compares different work.
bool SameAnswers() {
  const Workload& data = Data();
  IndexedMatcher matcher(data.entries, Gbk());
  int matched = 0;
  for (const Item& item : data.items) {
    const std::string expected = ReferenceMatch(data.entries, item.name, item.version, Gbk());
    if (matcher.Match(item.name, item.version) != expected) {
      std::fprintf(stderr, "matchers disagree on \"%s\" / \"%s\"\n", item.name.c_str(), item.version.c_str());
      return false;
    }
    matched += !expected.empty();
  }
  std::printf("%d rules, %d items, %d items matched\n", kRules, kItems, matched);
  return true;
}

// Console output plus the per-item times of both matchers, for the speed-up line.
class SpeedUpReporter : public benchmark::ConsoleReporter {
 public:
  SpeedUpReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      const double iterations = static_cast<double>(run.iterations);
      times_[run.run_name.function_name] = {run.real_accumulated_time / iterations,
                                            run.cpu_accumulated_time / iterations};
    }
  }
  void PrintSpeedUp() const {
    auto reference = times_.find("BM_ReferenceMatch");
    auto indexed = times_.find("BM_IndexedMatch");
    if (reference == times_.end() || indexed == times_.end()) return;
    const Times& r = reference->second;
    const Times& i = indexed->second;
    std::printf(
        "%d items: reference %.1f ms (CPU %.1f ms), indexed %.3f ms (CPU %.3f ms): speed-up %.0fx (CPU %.0fx)\n",
        kItems, r.real * 1e3, r.cpu * 1e3, i.real * 1e3, i.cpu * 1e3, r.real / i.real, r.cpu / i.cpu);
  }

 private:
  struct Times {
    double real;
    double cpu;
  };
  std::map<std::string, Times> times_;
};

}  // namespace
}  // namespace quill::analysis

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!quill::analysis::SameAnswers()) return 1;
  quill::analysis::SpeedUpReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSpeedUp();
  benchmark::Shutdown();
  return 0;
}
