#include "collector/hardware/device_enumeration.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "collector/hardware/ascii_text.h"
#include "collector/software/registry_values.h"

namespace quill::hardware {
namespace {

using platform::RegistryKey;
using platform::RegistrySubkey;
using software::ReadText;

constexpr const char* kBusKeys[] = {
    "SYSTEM\\CurrentControlSet\\Enum\\IDE",     "SYSTEM\\CurrentControlSet\\Enum\\SCSI",
    "SYSTEM\\CurrentControlSet\\Enum\\PCI",     "SYSTEM\\CurrentControlSet\\Enum\\HID",
    "SYSTEM\\CurrentControlSet\\Enum\\HDAUDIO", "SYSTEM\\CurrentControlSet\\Enum\\ROOT",
    "SYSTEM\\CurrentControlSet\\Enum\\ACPI",    "SYSTEM\\CurrentControlSet\\Enum\\DISPLAY",
};
constexpr char kMonitorClassKey[] =
    "SYSTEM\\CurrentControlSet\\Control\\Class\\{4D36E96E-E325-11CE-BFC1-08002BE10318}\\000%d";
// The class key's name takes one digit: monitors 0 to 9.
constexpr int kMonitorClassKeys = 10;

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// Calls `visit(name, key)` for every subkey of `parent` that opens, in the registry's order.
template <typename Visit>
void ForEachSubkey(RegistryKey& parent, Visit visit) {
  std::uint32_t count = 0;
  if (!parent.SubkeyCount(count)) return;
  for (std::uint32_t i = 0; i < count; ++i) {
    RegistrySubkey subkey;
    if (!parent.EnumSubkey(i, subkey)) continue;
    platform::OpenedKey key = parent.OpenSubkey(subkey.name, platform::kKeyRead);
    if (key) visit(subkey.name, *key);
  }
}

// Looked up by enumerating names, which needs no right to open the subkey itself.
bool HasControlSubkey(RegistryKey& instance) {
  std::uint32_t count = 0;
  if (!instance.SubkeyCount(count)) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    RegistrySubkey subkey;
    if (instance.EnumSubkey(i, subkey) && EqualsIgnoringCase(subkey.name, "Control")) return true;
  }
  return false;
}

// "@%SystemRoot%\system32\drivers\x.sys,#1;Text" and "@x.inf,%id%;Text" carry their text after the last ";".
std::string DirectDescription(const std::string& description) {
  if (description.empty() || description.front() != '@') return description;
  const std::size_t semicolon = description.rfind(';');
  return semicolon == std::string::npos ? "" : description.substr(semicolon + 1);
}

DeviceInstance ReadInstance(const std::string& deviceKeyName, RegistryKey& instance) {
  DeviceInstance device;
  device.className = ReadText(instance, "Class");
  device.name = Trim(ReadText(instance, "FriendlyName"));
  if (device.name.empty()) device.name = Trim(DirectDescription(ReadText(instance, "DeviceDesc")));
  device.hardwareId = Trim(ReadText(instance, "HardwareID"));  // the first string of the list
  if (device.hardwareId.empty()) device.hardwareId = deviceKeyName;
  device.present = HasControlSubkey(instance);
  return device;
}

std::string MonitorDriverName(platform::Registry& registry, int position) {
  if (position >= kMonitorClassKeys) return "";
  char path[sizeof kMonitorClassKey + 16];  // room for any int
  std::snprintf(path, sizeof path, kMonitorClassKey, position);
  platform::OpenedKey key = registry.Open(platform::RegistryRoot::LocalMachine, path, platform::kKeyRead);
  return key ? Trim(ReadText(*key, "DriverDesc")) : "";
}

}  // namespace

std::vector<DeviceInstance> ReadDeviceInstances(platform::Registry& registry) {
  std::vector<DeviceInstance> devices;
  for (const char* busPath : kBusKeys) {
    platform::OpenedKey bus = registry.Open(platform::RegistryRoot::LocalMachine, busPath, platform::kKeyRead);
    if (!bus) continue;
    ForEachSubkey(*bus, [&](const std::string& deviceKeyName, RegistryKey& device) {
      ForEachSubkey(device, [&](const std::string&, RegistryKey& instance) {
        devices.push_back(ReadInstance(deviceKeyName, instance));
      });
    });
  }
  return devices;
}

std::string DeviceClassText(platform::Registry& registry, const std::vector<DeviceInstance>& devices,
                            const std::string& className) {
  const bool presenceRecorded =
      std::any_of(devices.begin(), devices.end(), [](const DeviceInstance& d) { return d.present; });
  const bool monitors = className == kMonitorClass;
  std::string text;
  int position = 0;
  for (const DeviceInstance& device : devices) {
    if (!EqualsIgnoringCase(device.className, className) || (presenceRecorded && !device.present)) continue;
    std::string name;
    if (monitors) {
      name = MonitorDriverName(registry, position++);
      if (name.empty()) name = device.name;
      if (name.empty()) name = kDefaultMonitorName;
    } else {
      name = device.name.empty() ? device.hardwareId : device.name;
    }
    if (!text.empty()) text += "; ";
    text += name;
  }
  if (text.empty()) text = "No " + className;
  return text;
}

}  // namespace quill::hardware
