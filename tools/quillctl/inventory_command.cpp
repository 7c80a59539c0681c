#include "tools/quillctl/inventory_command.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <vector>

#include "collector/software/collect_software.h"
#include "collector/store/records.h"
#include "collector/store/software_check_accessor.h"
#include "collector/store/sqlite_owners.h"
#include "collector/store/work_db.h"
#include "platform/absent_seams.h"
#include "platform/clock.h"
#include "platform/memory_registry.h"
#include "platform/reg_file.h"
#include "platform/system_info.h"
#include "platform/system_registry.h"
#include "platform/system_wmi.h"
#include "tools/quillctl/catalog_store.h"
#include "tools/quillctl/inventory_output.h"
#include "tools/quillctl/terminal_text.h"
#include "tools/quillctl/tool_error.h"

namespace quill::tools {
namespace {

std::int64_t ModificationTime(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) throw ToolError(path + ": no such file");
  return static_cast<std::int64_t>(info.st_mtime);
}

// An export of 64-bit Windows holds the 32-bit view under SOFTWARE\Wow6432Node; one of 32-bit Windows has
// a single view, where the readers that open keys plainly must reach the keys as written.
platform::RegistryViews ViewsOf(const platform::RegFile& file) {
  const std::string node = "software\\wow6432node";
  for (const platform::RegFileKey& key : file.keys) {
    if (key.root != platform::RegistryRoot::LocalMachine || key.path.size() < node.size()) continue;
    std::string head = key.path.substr(0, node.size());
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (head == node && (key.path.size() == node.size() || key.path[node.size()] == '\\')) {
      return platform::RegistryViews::Wow64;
    }
  }
  return platform::RegistryViews::Single;
}

std::unique_ptr<platform::MemoryRegistry> LoadExport(const std::string& path) {
  const std::int64_t modified = ModificationTime(path);
  platform::RegFile file;
  platform::RegFileError error;
  if (!platform::ReadRegFile(path, file, error)) {
    throw ToolError(path + (error.line > 0 ? ":" + std::to_string(error.line) : "") + ": " + error.message);
  }
  auto registry = std::make_unique<platform::MemoryRegistry>(ViewsOf(file));
  // Keys read from the export carry the file's modification time as their last-write time.
  registry->Import(file, modified);
  return registry;
}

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

int InventoryCommand(const InventoryOptions& options, platform::Notifier& notifier) {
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
  platform::SystemInfo& system = platform::SystemInformation();
  std::unique_ptr<platform::MemoryRegistry> exported;
  const bool offline = !options.registryPath.empty();
  if (offline) exported = LoadExport(options.registryPath);

  software::SoftwareSources sources{
      offline ? static_cast<platform::Registry&>(*exported) : platform::SystemRegistry(),
      offline ? static_cast<platform::Wmi&>(noWmi) : platform::SystemWmi(),
      offline ? static_cast<platform::Processes&>(noProcesses) : platform::SystemProcesses(),
      offline ? static_cast<platform::FileVersions&>(noFileVersions) : platform::SystemFileVersions(),
      platform::SystemClock(),
      platform::SystemDebugOutput(),
      offline ? exported->Views() == platform::RegistryViews::Wow64 : system.IsWow64Process(),
  };
  software::CollectOptions collect;
  collect.matchCatalog = !options.catalogPath.empty();
  if (software::CollectSoftware(sources, system, notifier, computerKey, unitKey, collect) == 0) {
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
  std::fwrite(text.data(), 1, text.size(), stdout);
  return kExitOk;
}

}  // namespace quill::tools
