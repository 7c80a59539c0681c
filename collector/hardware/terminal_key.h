#pragma once
// The computer key (TerminalKey) that identifies this computer to the server when the terminal information
// file supplies none.
#include <functional>
#include <string>
#include <string_view>

#include "platform/disks.h"
#include "platform/network_adapters.h"
#include "platform/system_info.h"

namespace quill::hardware {

// A fresh identifier for a computer whose disk and adapters yield no key.
using FallbackKeySource = std::function<std::string()>;

// The key from its parts: the disk serial text and the folded serial number, each trimmed, then the 12 hex
// digits of the first adapter's MAC (the 17 characters after the adapter list's first "#", without their
// dashes). When that leaves the key empty, the fallback's identifier. "" when even that is empty: the caller
// then tells the person and ends the program.
std::string ComposeTerminalKey(std::string_view diskSerialText, std::string_view serialNumberText,
                               std::string_view adapterList, const FallbackKeySource& fallback);

// Reads the disk serial (which also sets DiskSerialText and DiskModelText) and the adapter list and composes
// the key from them, with the given fallback or the processor identification text that `system` gives. The
// folded serial number is never empty, so in practice the key always comes from the disk and the adapters.
std::string BuildTerminalKey(platform::Disks& disks, platform::NetworkAdapters& adapters,
                             const FallbackKeySource& fallback);
std::string BuildTerminalKey(platform::Disks& disks, platform::NetworkAdapters& adapters,
                             platform::SystemInfo& system);

}  // namespace quill::hardware
