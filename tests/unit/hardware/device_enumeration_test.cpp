#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "collector/hardware/device_enumeration.h"
#include "platform/memory_registry.h"

namespace quill::hardware {
namespace {

using platform::RegistryRoot;
using platform::RegistryValue;

constexpr char kEnum[] = "SYSTEM\\CurrentControlSet\\Enum\\";
constexpr char kMonitorClassKey[] = "SYSTEM\\CurrentControlSet\\Control\\Class\\{4D36E96E-E325-11CE-BFC1-08002BE10318}\\";

RegistryValue Text(const std::string& text) { return {platform::kRegSz, text + '\0'}; }
RegistryValue MultiText(const std::vector<std::string>& texts) {
  std::string data;
  for (const std::string& t : texts) data += t + '\0';
  return {platform::kRegMultiSz, data + '\0'};
}

class Devices : public ::testing::Test {
 protected:
  // An instance key Enum\<path> with its values; present devices get their Control subkey.
  void Instance(const std::string& path, std::vector<std::pair<std::string, RegistryValue>> values,
                bool present = true) {
    registry_.CreateKey(RegistryRoot::LocalMachine, kEnum + path, 0);
    for (auto& [name, value] : values) registry_.SetValue(RegistryRoot::LocalMachine, kEnum + path, name, value, 0);
    if (present) registry_.CreateKey(RegistryRoot::LocalMachine, kEnum + path + "\\Control", 0);
  }
  void MonitorDriver(int n, const std::string& driverDesc) {
    const std::string path = kMonitorClassKey + std::string("000") + std::to_string(n);
    registry_.SetValue(RegistryRoot::LocalMachine, path, "DriverDesc", Text(driverDesc), 0);
  }
  std::string TextOf(const std::string& className) {
    return DeviceClassText(registry_, ReadDeviceInstances(registry_), className);
  }

  platform::MemoryRegistry registry_{platform::RegistryViews::Single};
};

TEST_F(Devices, ClassIsComparedWithoutRegardToCase) {
  Instance("IDE\\CdRomHL\\5&1", {{"Class", Text("CDROM")}, {"FriendlyName", Text("HL-DT-ST DVDRAM")}});
  Instance("HID\\VID_1&PID_2\\7&1", {{"Class", Text("Keyboard")}, {"DeviceDesc", Text("HID Keyboard Device")}});
  Instance("HDAUDIO\\FUNC_01\\4&1", {{"Class", Text("MEDIA")}, {"DeviceDesc", Text("Realtek Audio")}});
  EXPECT_EQ(TextOf(kCdromClass), "HL-DT-ST DVDRAM");
  EXPECT_EQ(TextOf(kKeyboardClass), "HID Keyboard Device");
  EXPECT_EQ(TextOf(kMediaClass), "Realtek Audio");
  EXPECT_EQ(TextOf(kMouseClass), "No mouse");
}

TEST_F(Devices, NamesComeFromFriendlyNameDeviceDescHardwareIdOrTheDeviceKey) {
  Instance("SCSI\\Disk&Ven_A\\1", {{"Class", Text("DiskDrive")},
                                   {"FriendlyName", Text("  Friendly Disk  ")},
                                   {"DeviceDesc", Text("Disk drive")}});
  Instance("SCSI\\Disk&Ven_B\\1",
           {{"Class", Text("DiskDrive")}, {"DeviceDesc", Text("@disk.inf,%disk_devdesc%;Disk drive")}});
  Instance("SCSI\\Disk&Ven_C\\1", {{"Class", Text("DiskDrive")}, {"HardwareID", MultiText({"SCSI\\DiskC", "GenDisk"})}});
  Instance("SCSI\\Disk&Ven_D\\1", {{"Class", Text("DiskDrive")}});
  EXPECT_EQ(TextOf(kDiskClass), "Friendly Disk; Disk drive; SCSI\\DiskC; Disk&Ven_D");
}

TEST_F(Devices, BusesAreWalkedInTheirFixedOrderAndOthersAreNotRead) {
  Instance("DISPLAY\\Mon1\\1", {{"Class", Text("Monitor")}, {"DeviceDesc", Text("Display bus")}});
  Instance("ACPI\\PNP0303\\1", {{"Class", Text("Keyboard")}, {"DeviceDesc", Text("ACPI keyboard")}});
  Instance("USB\\VID_1\\1", {{"Class", Text("Keyboard")}, {"DeviceDesc", Text("USB bus, not read")}});
  Instance("HID\\VID_1\\1", {{"Class", Text("Keyboard")}, {"DeviceDesc", Text("HID keyboard")}});
  Instance("IDE\\Kbd\\1", {{"Class", Text("Keyboard")}, {"DeviceDesc", Text("IDE keyboard")}});
  EXPECT_EQ(TextOf(kKeyboardClass), "IDE keyboard; HID keyboard; ACPI keyboard");
}

TEST_F(Devices, OnlyPresentDevicesCountWhereThePresenceIsRecorded) {
  Instance("IDE\\DiskOld\\1", {{"Class", Text("DiskDrive")}, {"FriendlyName", Text("Removed disk")}}, false);
  Instance("IDE\\DiskNew\\1", {{"Class", Text("DiskDrive")}, {"FriendlyName", Text("Present disk")}});
  Instance("IDE\\CdOld\\1", {{"Class", Text("CDROM")}, {"FriendlyName", Text("Removed drive")}}, false);
  EXPECT_EQ(TextOf(kDiskClass), "Present disk");
  EXPECT_EQ(TextOf(kCdromClass), "No cdrom");
}

TEST_F(Devices, ARegistryWithoutPresenceMarksCountsEveryInstance) {
  Instance("IDE\\DiskA\\1", {{"Class", Text("DiskDrive")}, {"FriendlyName", Text("Disk A")}}, false);
  Instance("IDE\\DiskB\\1", {{"Class", Text("DiskDrive")}, {"FriendlyName", Text("Disk B")}}, false);
  EXPECT_EQ(TextOf(kDiskClass), "Disk A; Disk B");
}

TEST_F(Devices, MonitorsAreNamedByTheirClassKeysDriverDesc) {
  Instance("DISPLAY\\DELA0\\1", {{"Class", Text("Monitor")}, {"DeviceDesc", Text("Generic PnP Monitor")}});
  Instance("DISPLAY\\DELA1\\1", {{"Class", Text("Monitor")}, {"DeviceDesc", Text("Generic PnP Monitor")}});
  Instance("DISPLAY\\DELA2\\1", {{"Class", Text("Monitor")}, {"HardwareID", MultiText({"MONITOR\\X"})}});
  MonitorDriver(0, "Dell U2410");
  EXPECT_EQ(TextOf(kMonitorClass),
            "Dell U2410; Generic PnP Monitor; \xC4\xAC\xC8\xCF\xBC\xE0\xCA\xD3\xC6\xF7")
      << "the first by its driver, the second by its own name, the third by the default";
}

TEST_F(Devices, NoDeviceOfTheClass) {
  EXPECT_EQ(TextOf(kDiskClass), "No DiskDrive");
  EXPECT_EQ(TextOf(kMonitorClass), "No monitor");
}

}  // namespace
}  // namespace quill::hardware
