// The native build has no disks or WMI to ask: the probes give their fallbacks.
#include <gtest/gtest.h>

#include "collector/hardware/disk_serial.h"
#include "collector/hardware/wmi_probes.h"
#include "platform/system_wmi.h"

namespace quill::hardware {
namespace {

TEST(NativeDevices, ProbesGiveFallbacks) {
  DiskSerialText = "STALE";
  EXPECT_EQ(ReadDiskSerialNumber(), 600000000u);
  EXPECT_EQ(DiskSerialText, "");
  std::vector<platform::WmiObject> objects;
  const platform::WmiStatus status =
      platform::SystemWmi().Query(kCimNamespace, "Select * From Win32_OperatingSystem", {"Name"}, objects);
  EXPECT_EQ(status.hresult, platform::kWmiUnavailable);
  EXPECT_EQ(OperatingSystemSerialText(platform::SystemWmi()), "");
}

}  // namespace
}  // namespace quill::hardware
