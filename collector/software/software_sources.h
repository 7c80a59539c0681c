#pragma once
// What the software sources read from: the seams, passed in so that the collection can run against the real
// system or against an in-memory registry and scripted answers.

#include "collector/software/software_collection.h"
#include "platform/clock.h"
#include "platform/debug_output.h"
#include "platform/file_version.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/wmi.h"

namespace quill::software {

struct SoftwareSources {
  platform::Registry& registry;
  platform::Wmi& wmi;
  platform::Processes& processes;
  platform::FileVersions& fileVersions;
  // Dates products by their keys' last-write times in local time, and paces the collection.
  platform::Clock& clock;
  // Where the per-user readers trace what they found.
  platform::DebugOutput& debugOutput;
  // True for a 32-bit process on 64-bit Windows (the system's IsWow64Process); picks the registry views.
  bool underWow64 = false;
};

// The access mask for keys that must be read in the machine's native view: the 64-bit view under WOW64,
// else the 32-bit one.
std::uint32_t NativeViewAccess(const SoftwareSources& sources);

// Runs every source in the collection driver's order, appending to `collection`: Uninstall (native view),
// Uninstall (32-bit view), HKCR Installer products, the two per-user sources, the antivirus probe, the
// database-server probe, the system user's Installer products, and the hotfix probe only when
// `osGenerationCode` is greater than 4.
void RunSoftwareSources(const SoftwareSources& sources, int osGenerationCode, SoftwareCollection& collection);

}  // namespace quill::software
