#pragma once
// The hardware pass: one row per hardware category of this computer in ST_Units_HardwareCheck, replacing the
// computer's earlier rows. The run cycle does not start it.
#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/machine_facts.h"
#include "platform/network_adapters.h"
#include "platform/registry.h"
#include "platform/system_info.h"
#include "platform/wmi.h"

namespace quill::hardware {

// What the category texts are read from.
struct HardwareSources {
  platform::Registry& registry;
  platform::Wmi& wmi;
  platform::NetworkAdapters& adapters;
  platform::MachineFacts& machine;
  platform::SystemInfo& system;
};

// What the pass needs of its surroundings.
struct HardwarePassHooks {
  // The local time of the row keys; after each progress step the pass gives the processor away for a moment
  // (Sleep(1)).
  platform::Clock& clock;
  // The progress from 0 to 100, after each step; the window turns it into the progress bar's position.
  std::function<void(int position)> progress;
};

// Two-digit code of a category for its row key: "01" to "16" for the sixteen names "SystemVersion" to
// "ADAPTER04" (exact, case-sensitive); "" for any other name, a fifth and later adapter among them.
std::string HardwareTypeCode(const std::string& hardwareType);

// Inserts one row through the hardware accessor: key "%d%02d%02d%02d%02d%02d-%s%s" with the local time read
// once, the computer key and the category code; the unit and computer keys, the category and its text; the
// bookkeeping columns empty. The store's answer (false when it refused or failed) is returned.
bool InsertHardwareRow(platform::Clock& clock, const std::string& unitKey, const std::string& terminalKey,
                       const std::string& hardwareType, const std::string& description);

// Deletes the computer's rows, then inserts the twelve category rows in this order: SystemVersion, MainBoard,
// BIOS, CPU, Memory, Disk, CDROM, KeyBoard, Mouse, Monitor, Video, Media; then one row per adapter
// ("ADAPTER01", ...). Every category starts from an empty text, so one whose source finds nothing gets an
// empty row of its own; texts are cut to 4095 bytes. Progress ends at 100 whatever the number of adapters.
// Rows the store refuses are not reported: the pass returns true.
bool CollectHardware(const HardwareSources& sources, const std::string& terminalKey, const std::string& unitKey,
                     const HardwarePassHooks& hooks);

}  // namespace quill::hardware
