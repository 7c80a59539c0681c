#pragma once
// One software inventory of this computer for one unit and computer key: replaces the computer's rows of
// ST_Units_SoftwareCheck and rebuilds its rows of ST_Units_SoftwareAnalysis from the catalog's keyword rules.
#include <functional>
#include <string>

#include "collector/software/software_sources.h"
#include "platform/notifier.h"
#include "platform/system_info.h"

namespace quill::software {

struct CollectOptions {
  // Windows generation code of the operating system; the hotfix probe runs only above 4. The run cycle never
  // sets it, so in operation hotfixes are not listed.
  int osGenerationCode = 0;
  // The collector always matches against the catalog and stops after the operating-system record when the
  // catalog has no keyword rules. Off, the inventory runs without a catalog: every item is stored, nothing
  // is matched and the analysis rows are left alone (offline inspection with the catalog tool).
  bool matchCatalog = true;
  // Told how many items are stored so far, after each one (the operating system's row not counted), so that a
  // long run can show its progress. The collector leaves it empty.
  std::function<void(int storedItems)> onItemStored;
};

// Returns 1 when the run went through (also after a failure that was told to the user through `notifier`),
// 0 when the catalog has no keyword rules (the software rows are replaced then, the analysis rows are kept).
// Row keys are GUIDs of `system`. Works on the store's working database, which must be open.
int CollectSoftware(const SoftwareSources& sources, platform::SystemInfo& system, platform::Notifier& notifier,
                    const std::string& computerKey, const std::string& unitKey, const CollectOptions& options = {});

}  // namespace quill::software
