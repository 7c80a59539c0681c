#pragma once
#include <string>

#include "platform/clock.h"

#include "collector/software/software_collection.h"
#include "collector/software/software_sources.h"

namespace quill::software {

// Installed Windows updates: "SELECT * FROM Win32_QuickFixEngineering" in "ROOT\CIMV2". Every object with a
// HotFixID gives the record
//   Name = Description + " for Microsoft Window(" + HotFixID + ")", Publisher "Microsoft", UpdateFlag "1",
//   InstallDate = InstalledOn as "%d%02d%02d" ("" when it cannot be read),
// appended without the duplicate test. Returns 1 when the query ran, 0 when WMI cannot answer it.
int ProbeHotfixes(const SoftwareSources& sources, SoftwareCollection& collection);

// InstalledOn as WMI gives it -> "%d%02d%02d", or "" when not a date:
//   "3/15/2010" month/day/year (the usual answer), "22/2/2022" day first (when the first number exceeds 12),
//   "20100315", "2010-03-15", or 16 hexadecimal digits of a FILETIME (older systems; local day).
std::string HotfixDate(const std::string& installedOn, platform::Clock& clock);

}  // namespace quill::software
