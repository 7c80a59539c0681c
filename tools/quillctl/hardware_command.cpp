#include "tools/quillctl/hardware_command.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "collector/hardware/adapters.h"
#include "collector/hardware/hardware_pass.h"
#include "collector/hardware/terminal_key.h"
#include "collector/store/hardware_check_accessor.h"
#include "collector/store/work_db.h"
#include "platform/disks.h"
#include "platform/host.h"
#include "platform/machine_facts.h"
#include "platform/memory_registry.h"
#include "platform/network_adapters.h"
#include "platform/system_registry.h"
#include "platform/system_wmi.h"
#include "tools/quillctl/catalog_store.h"
#include "tools/quillctl/hardware_output.h"
#include "tools/quillctl/offline_sources.h"
#include "tools/quillctl/registry_export.h"
#include "tools/quillctl/terminal_text.h"
#include "tools/quillctl/tool_error.h"

namespace quill::tools {
namespace {

// The pass's clock and pauses are the host's; nobody watches its progress here.
hardware::HardwarePassHooks HostHooks() {
  return {[] { return platform::CurrentHost().Now(); }, [](unsigned ms) { platform::CurrentHost().Sleep(ms); },
          nullptr};
}

std::string ComposedKey(platform::Disks& disks, platform::NetworkAdapters& adapters) {
  std::string key = hardware::BuildTerminalKey(disks, adapters);
  if (key.empty()) throw ToolError("no computer key can be composed for this computer");
  return key;
}

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

}  // namespace

int HardwareCommand(const HardwareOptions& options) {
  OpenEmptyStore();
  const std::string unitKey = FromTerminal(options.unitKey);

  NoWmi noWmi;
  NoDisks noDisks;
  NoNetworkAdapters noAdapters;
  NoMachineFacts noMachine;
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
  };
  const std::string computerKey =
      options.computerKey ? FromTerminal(*options.computerKey) : ComposedKey(disks, adapters);

  hardware::CollectHardware(sources, computerKey, unitKey, HostHooks());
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
