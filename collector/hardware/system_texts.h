#pragma once
// Texts of the hardware record that describe the machine itself: the Windows version, the BIOS, the processor
// and the memory. Each is "" when its source has nothing to say.
#include <string>

#include "platform/machine_facts.h"
#include "platform/registry.h"
#include "platform/system_info.h"
#include "platform/wmi.h"

namespace quill::hardware {

// The product name of a Windows version ("Windows 7", "Windows Server 2012 R2"); "Windows" for a version the
// table does not know.
std::string WindowsProductName(const platform::WindowsVersion& version);

// Product name, " %d.%d %s(Build %d)" with major and minor version, service pack and build, then " (32bit)" or
// " (64bit)": "Windows 7 6.1 Service Pack 1(Build 7601) (64bit)". The collector is a 32-bit program, so Windows
// is 64-bit exactly when it runs under WOW64.
std::string SystemVersionText(platform::MachineFacts& machine, platform::SystemInfo& system);

// SystemBiosVersion (every string of it) and SystemBiosDate of HARDWARE\DESCRIPTION\System, joined by blanks.
// Where both are missing, the BIOS subkey's BIOSVendor, BIOSVersion and BIOSReleaseDate, which newer systems
// keep there.
std::string BiosText(platform::Registry& registry);

// ProcessorNameString of the first processor (HARDWARE\DESCRIPTION\System\CentralProcessor\0), trimmed, and
// its ~MHz rounded to whole gigahertz as "%dGHZ", joined by a blank. Every processor of a machine is the same
// model, so the first describes them all.
std::string ProcessorText(platform::Registry& registry);

// The memory modules of the SMBIOS tables; where those can't be read, the installed memory as "%ldMB".
std::string MemoryText(platform::Wmi& wmi, platform::MachineFacts& machine);

}  // namespace quill::hardware
