#include "tools/quillctl/inventory_command.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "collector/software/collect_software.h"
#include "collector/store/records.h"
#include "collector/store/software_check_accessor.h"
#include "collector/store/sqlite_owners.h"
#include "collector/store/work_db.h"
#include "platform/absent_seams.h"
#include "platform/memory_registry.h"
#include "platform/system_info.h"
#include "platform/system_registry.h"
#include "platform/system_wmi.h"
#include "platform/unpaused_clock.h"
#include "tools/quillctl/catalog_store.h"
#include "tools/quillctl/inventory_output.h"
#include "tools/quillctl/registry_export.h"
#include "tools/quillctl/terminal_text.h"
#include "tools/quillctl/tool_error.h"

namespace quill::tools {
namespace {

std::vector<AnalysisRow> ReadAnalysisRows() {
  std::vector<AnalysisRow> rows;
  store::TableResult result = store::QueryWorkDb(
      "select PK_Software,ModifiedTime,ActuralSoftware,Creator,Remark from ST_Units_SoftwareAnalysis");
  for (int r = 0; r < result.Rows(); ++r) {
    rows.push_back({result.Cell(r, 0), result.Cell(r, 1), result.Cell(r, 2), result.Cell(r, 3), result.Cell(r, 4)});
  }
  return rows;
}

}  // namespace

int InventoryCommand(const InventoryOptions& options, platform::Notifier& notifier, const InventoryIo& io) {
  if (options.catalogPath.empty()) {
    OpenEmptyStore();
  } else {
    OpenCatalogStore(options.catalogPath, notifier);
  }

  const std::string unitKey = FromTerminal(options.unitKey);
  const std::string computerKey = FromTerminal(options.computerKey);

  // An export is all there is to an offline inspection: WMI, the process list and file versions answer
  // nothing rather than describe the machine the tool happens to run on.
  platform::NoWmi noWmi;
  platform::NoProcesses noProcesses;
  platform::NoFileVersions noFileVersions;
  platform::UnpausedClock clock(io.clock);
  platform::SystemInfo& system = platform::SystemInformation();
  std::unique_ptr<platform::MemoryRegistry> exported;
  const bool offline = !options.registryPath.empty();
  if (offline) exported = LoadRegistryExport(options.registryPath);

  software::SoftwareSources sources{
      offline ? static_cast<platform::Registry&>(*exported) : platform::SystemRegistry(),
      offline ? static_cast<platform::Wmi&>(noWmi) : platform::SystemWmi(),
      offline ? static_cast<platform::Processes&>(noProcesses) : platform::SystemProcesses(),
      offline ? static_cast<platform::FileVersions&>(noFileVersions) : platform::SystemFileVersions(),
      clock,
      platform::SystemDebugOutput(),
      offline ? exported->Views() == platform::RegistryViews::Wow64 : system.IsWow64Process(),
  };
  software::CollectOptions collect;
  collect.matchCatalog = !options.catalogPath.empty();
  ProgressLine progress(io.progress, io.progressEvery);
  int stored = 0;
  collect.onItemStored = [&](int storedItems) {
    stored = storedItems;
    progress.Count(storedItems);
  };
  const int collected = software::CollectSoftware(sources, system, notifier, computerKey, unitKey, collect);
  progress.Finish(stored);
  exported.reset();  // what was read from the export is in the store now: its memory goes before the listing's
  if (collected == 0) {
    std::fprintf(stderr, "quillctl: the catalog has no keyword rules: like the collector, the inventory stopped "
                         "after the operating-system record\n");
  }
  if (store::WorkDbStatus() != 0) {
    throw ToolError("the store recorded an error (SQLite code " + std::to_string(store::WorkDbStatus()) + ")");
  }

  std::vector<store::SoftwareCheckRecord> software;
  store::SoftwareCheckAccessor table;
  table.ListAll(software);
  const std::vector<AnalysisRow> analysis = ReadAnalysisRows();
  const std::string text = options.tsv ? FormatInventoryTsv(software, analysis) : FormatInventoryText(software, analysis);
  std::fwrite(text.data(), 1, text.size(), io.out);
  return kExitOk;
}

}  // namespace quill::tools
