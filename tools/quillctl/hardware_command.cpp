#include "tools/quillctl/hardware_command.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "collector/hardware/adapters.h"
#include "collector/hardware/hardware_pass.h"
#include "collector/hardware/terminal_key.h"
#include "collector/store/hardware_check_accessor.h"
#include "collector/store/work_db.h"
#include "platform/absent_seams.h"
#include "platform/clock.h"
#include "platform/disks.h"
#include "platform/machine_facts.h"
#include "platform/memory_registry.h"
#include "platform/network_adapters.h"
#include "platform/system_info.h"
#include "platform/system_registry.h"
#include "platform/system_wmi.h"
#include "tools/quillctl/catalog_store.h"
#include "tools/quillctl/hardware_output.h"
#include "tools/quillctl/registry_export.h"
#include "tools/quillctl/terminal_text.h"
#include "tools/quillctl/tool_error.h"

namespace quill::tools {
namespace {

std::string ComposedKey(platform::Disks& disks, platform::NetworkAdapters& adapters) {
  std::string key = hardware::BuildTerminalKey(disks, adapters, platform::SystemInformation());
  if (key.empty()) throw ToolError("no computer key can be composed for this computer");
  return key;
}

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

}  // namespace

int HardwareCommand(const HardwareOptions& options) {
  OpenEmptyStore();
  const std::string unitKey = FromTerminal(options.unitKey);

  // An export is all there is to an offline inspection: WMI, the disks, the adapters and the machine facts
  // answer nothing rather than describe the machine the tool happens to run on.
  platform::NoWmi noWmi;
  platform::NoDisks noDisks;
  platform::NoNetworkAdapters noAdapters;
  platform::NoMachineFacts noMachine;
  std::unique_ptr<platform::MemoryRegistry> exported;
  const bool offline = !options.registryPath.empty();
  if (offline) exported = LoadRegistryExport(options.registryPath);
  platform::Disks& disks = offline ? static_cast<platform::Disks&>(noDisks) : platform::SystemDisks();
  platform::NetworkAdapters& adapters =
      offline ? static_cast<platform::NetworkAdapters&>(noAdapters) : platform::SystemNetworkAdapters();
  const hardware::HardwareSources sources{
      offline ? static_cast<platform::Registry&>(*exported) : platform::SystemRegistry(),
      offline ? static_cast<platform::Wmi&>(noWmi) : platform::SystemWmi(),
      adapters,
      offline ? static_cast<platform::MachineFacts&>(noMachine) : platform::SystemMachineFacts(),
      platform::SystemInformation(),
  };
  const std::string computerKey =
      options.computerKey ? FromTerminal(*options.computerKey) : ComposedKey(disks, adapters);

  // Nobody watches the progress here.
  hardware::CollectHardware(sources, computerKey, unitKey, {platform::SystemClock(), nullptr});
  if (store::WorkDbStatus() != 0) {
    throw ToolError("the store recorded an error (SQLite code " + std::to_string(store::WorkDbStatus()) + ")");
  }
  store::HardwareCheckAccessor table;
  table.ListAll();
  Print(options.tsv ? FormatHardwareTsv(table.List()) : FormatHardwareText(table.List()));
  return kExitOk;
}

int IdentityCommand(bool tsv) {
  platform::NetworkAdapters& system = platform::SystemNetworkAdapters();
  const std::string terminalKey = ComposedKey(platform::SystemDisks(), system);
  const std::string adapterList = hardware::BuildAdapterList(system);
  std::vector<hardware::AdapterRecord> adapters;
  for (std::size_t index = 0;; ++index) {
    hardware::AdapterRecord record;
    if (!hardware::ReadAdapter(system, index, record)) break;
    adapters.push_back(std::move(record));
  }
  Print(tsv ? FormatIdentityTsv(terminalKey, adapterList, adapters)
            : FormatIdentityText(terminalKey, adapterList, adapters));
  return kExitOk;
}

}  // namespace quill::tools
