#include "collector/software/collect_software.h"

#include <exception>

#include "collector/analysis/software_analyzer.h"
#include "collector/hardware/wmi_probes.h"
#include "collector/software/os_product_probe.h"
#include "collector/store/identifiers.h"
#include "collector/store/software_check_accessor.h"
#include "platform/ansi_text.h"
#include "platform/code_page.h"

namespace quill::software {
using platform::ContainsText;
namespace {

constexpr size_t kMaxOsSerialBytes = 100;

void StoreItem(store::SoftwareCheckAccessor& table, platform::SystemInfo& system, const InstalledSoftware& item,
               const std::string& computerKey, const std::string& unitKey) {
  store::SoftwareCheckRecord& row = table.Current();
  row = store::SoftwareCheckRecord{};
  row.PK_Units_SoftwareCheck = store::NewGuidText(system);
  row.PK_Units = unitKey;
  row.PK_Units_PC = computerKey;
  row.GrabName = item.Name;
  row.GrabVersion = item.Version;
  row.InstallationTime = item.InstallDate;
  row.InstallationPath = item.InstallPath;
  row.Remark = item.ProductCode;
  row.Modifier = item.Publisher;
  // Failures are recorded in the store's status, which makes every later write a no-op.
  (void)table.Insert();
}

void MatchItem(analysis::SoftwareAnalyzer& analyzer, const InstalledSoftware& item, const std::string& computerKey,
               const std::string& unitKey) {
  analysis::AnalysisRecord& pending = analyzer.Pending();
  pending = analysis::AnalysisRecord{};
  pending.UnitKey = unitKey;
  pending.ComputerKey = computerKey;
  pending.GrabbedName = item.Name;
  pending.Remark = item.ProductCode;
  pending.InstallDate = item.InstallDate;
  pending.InstallPath = item.InstallPath;
  pending.GrabbedVersion = item.Version;
  pending.CatalogKey = analyzer.Match(item.Name, item.Version);
  if (!pending.CatalogKey.empty()) (void)analyzer.RecordAnalysis();
}

int Collect(const SoftwareSources& sources, platform::SystemInfo& system, const std::string& computerKey,
            const std::string& unitKey, const CollectOptions& options) {
  InstalledSoftware os;
  ProbeOperatingSystem(sources, os);
  if (os.ProductCode.empty()) {
    os.ProductCode = hardware::OperatingSystemSerialText(sources.wmi).substr(0, kMaxOsSerialBytes);
  }

  store::SoftwareCheckAccessor table;
  analysis::SoftwareAnalyzer analyzer(sources.clock);

  if (table.ExistsForComputer(computerKey)) (void)table.DeleteForComputer(computerKey);
  // The operating system is stored whatever its name: it is not subject to the item rules below.
  StoreItem(table, system, os, computerKey, unitKey);

  if (options.matchCatalog) {
    if (!analyzer.LoadKeywords()) return 0;
    analyzer.DeleteComputerAnalysis(computerKey);
    MatchItem(analyzer, os, computerKey, unitKey);
  }

  SoftwareCollection collection;
  RunSoftwareSources(sources, options.osGenerationCode, collection);

  sources.clock.Sleep(1);
  int stored = 0;
  for (const InstalledSoftware& item : collection.Items()) {
    // Names with "KB" anywhere are updates or patches, never inventory items.
    if (ContainsText(item.Name, "KB")) continue;
    if (item.Name.empty()) continue;
    if (table.ExistsItem(item.Name, unitKey, computerKey)) continue;
    StoreItem(table, system, item, computerKey, unitKey);
    if (options.matchCatalog) MatchItem(analyzer, item, computerKey, unitKey);
    ++stored;
    if (options.onItemStored) options.onItemStored(stored);
    sources.clock.Sleep(10);  // yields the processor between items: the collection blocks the program's only thread
  }
  return 1;
}

}  // namespace

int CollectSoftware(const SoftwareSources& sources, platform::SystemInfo& system, platform::Notifier& notifier,
                    const std::string& computerKey, const std::string& unitKey, const CollectOptions& options) {
  try {
    return Collect(sources, system, computerKey, unitKey, options);
  } catch (const std::exception& e) {
    // The error text is in the ANSI code page; shown with an empty caption, and the run counts as done.
    std::string text(e.what());
    if (text.size() > 1024) text.resize(1024);
    notifier.Notify(platform::AnsiToWide(text), L"");
    return 1;
  }
}

}  // namespace quill::software
