// Linux has none of the Windows facilities: no registry (registries are read from .reg files through
// MemoryRegistry instead), no WMI, no Windows processes or version resources, no Windows device paths or
// network adapters, no debugger channel. Each seam answers as on a Windows that lacks the facility.
#include "platform/absent_seams.h"
#include "platform/system_registry.h"
#include "platform/system_wmi.h"

namespace quill::platform {

Registry& SystemRegistry() {
  static NoRegistry registry;
  return registry;
}

Wmi& SystemWmi() {
  static NoWmi wmi;
  return wmi;
}

Processes& SystemProcesses() {
  static NoProcesses processes;
  return processes;
}

FileVersions& SystemFileVersions() {
  static NoFileVersions versions;
  return versions;
}

Disks& SystemDisks() {
  static NoDisks disks;
  return disks;
}

NetworkAdapters& SystemNetworkAdapters() {
  static NoNetworkAdapters adapters;
  return adapters;
}

DebugOutput& SystemDebugOutput() {
  static NoDebugOutput output;
  return output;
}

}  // namespace quill::platform
