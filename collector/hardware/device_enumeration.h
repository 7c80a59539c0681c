#pragma once
// The device classes of the hardware record ("Disk", "CDROM", "KeyBoard", "Mouse", "Monitor", "Media"), read
// from the system's device instance keys.
//
// Which devices count:
// - The device instances are the keys Enum\<bus>\<device>\<instance> under SYSTEM\CurrentControlSet for the
//   eight buses IDE, SCSI, PCI, HID, HDAUDIO, ROOT, ACPI and DISPLAY, walked in that order and within each in
//   the registry's own order.
// - An instance is of a class when its "Class" value equals the class name without regard to ASCII case: the
//   system writes "CDROM", "Keyboard", "MEDIA", the pass asks for "cdrom", "keyboard", "media".
// - An instance counts only while its device is present: the system gives present devices a volatile
//   "Control" subkey, and the instance keys of devices removed since stay behind without one. A registry in
//   which no instance has a "Control" subkey does not record presence at all (Wine's does not); there every
//   instance counts.
//
// How they are named:
// - A device is named by its FriendlyName; without one by its DeviceDesc, of which an indirect description
//   ("@disk.inf,%disk_devdesc%;Disk drive") gives the text after its last ";"; without either by the first
//   string of its HardwareID, and failing that by the name of its device key. Names are trimmed.
// - A monitor is named by the DriverDesc of the monitor class key ...\Control\Class\{4D36E96E-...}\000k
//   instead, k counting the monitors that count from 0: that key holds the model its driver names, where the
//   device itself mostly reads "Generic PnP Monitor". Without it the monitor gets its FriendlyName or
//   DeviceDesc, and without those the default "默认监视器".
//
// The text lists the names in walking order, joined by "; ", and reads "No <class>" ("No cdrom") when no device
// of the class counts.
#include <string>
#include <vector>

#include "platform/registry.h"

namespace quill::hardware {

inline constexpr char kDiskClass[] = "DiskDrive";
inline constexpr char kCdromClass[] = "cdrom";
inline constexpr char kKeyboardClass[] = "keyboard";
inline constexpr char kMouseClass[] = "mouse";
inline constexpr char kMonitorClass[] = "monitor";
inline constexpr char kMediaClass[] = "media";

// "默认监视器" in the ANSI code page of the target machines (GBK): the name of a monitor that has none.
inline constexpr char kDefaultMonitorName[] = "\xC4\xAC\xC8\xCF\xBC\xE0\xCA\xD3\xC6\xF7";

struct DeviceInstance {
  std::string className;   // the "Class" value
  std::string name;        // FriendlyName or DeviceDesc; "" when it has neither
  std::string hardwareId;  // the first HardwareID string, or the device key's name
  bool present = false;    // has a "Control" subkey
};

// Every device instance under the eight bus keys, in walking order. One walk serves all classes.
std::vector<DeviceInstance> ReadDeviceInstances(platform::Registry& registry);

// The text of a device class; for kMonitorClass with the monitor names of the class keys.
std::string DeviceClassText(platform::Registry& registry, const std::vector<DeviceInstance>& devices,
                            const std::string& className);

}  // namespace quill::hardware
