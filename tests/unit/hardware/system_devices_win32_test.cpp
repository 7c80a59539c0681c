// Contract checks of the Win32 device seams against the real system (Wine here).
#include <windows.h>
#include <ntddscsi.h>
#include <winioctl.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "collector/hardware/disk_requests.h"
#include "collector/hardware/disk_serial.h"
#include "collector/hardware/wmi_probes.h"
#include "platform/system_wmi.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/com_security.h"

namespace quill::hardware {
namespace {

// The portable request layouts must match the system's structures and codes.
static_assert(kSmartGetVersion == SMART_GET_VERSION);
static_assert(kSmartReceiveDriveData == SMART_RCV_DRIVE_DATA);
static_assert(kScsiMiniport == IOCTL_SCSI_MINIPORT);
static_assert(kStorageQueryProperty == IOCTL_STORAGE_QUERY_PROPERTY);
static_assert(kAtaIdentifyDevice == ID_CMD);
static_assert(kSmartVersionSize == sizeof(GETVERSIONINPARAMS));
static_assert(kDriveCommandInSize == sizeof(SENDCMDINPARAMS) - 1);
static_assert(kDriveCommandOutHeaderSize == sizeof(SENDCMDOUTPARAMS) - 1);
static_assert(kSmartIdentifySize == sizeof(SENDCMDOUTPARAMS) - 1 + IDENTIFY_BUFFER_SIZE);
static_assert(kMiniportDataLength == sizeof(SENDCMDOUTPARAMS) + IDENTIFY_BUFFER_SIZE);
static_assert(kMiniportHeaderSize == sizeof(SRB_IO_CONTROL));
static_assert(offsetof(SENDCMDINPARAMS, bDriveNumber) == 12);
static_assert(offsetof(SENDCMDOUTPARAMS, DriverStatus) + offsetof(DRIVERSTATUS, bDriverError) == 4);
static_assert(kStorageQuerySize == sizeof(STORAGE_PROPERTY_QUERY));
static_assert(offsetof(STORAGE_DEVICE_DESCRIPTOR, VendorIdOffset) == 12);
static_assert(offsetof(STORAGE_DEVICE_DESCRIPTOR, SerialNumberOffset) == 24);

using platform::SystemWmi;
using platform::WmiObject;
using platform::WmiValue;

// As in the programs: COM entered on the main thread and the process's COM security set once, before any query.
class SystemWmiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    com_ = std::make_unique<platform::win32::ScopedComInitializer>();
    ASSERT_TRUE(com_->usable());
    ASSERT_TRUE(SUCCEEDED(platform::win32::InitializeComSecurity()));
  }
  static void TearDownTestSuite() { com_.reset(); }

 private:
  static inline std::unique_ptr<platform::win32::ScopedComInitializer> com_;
};

TEST_F(SystemWmiTest, OperatingSystemSerialAndVideoAnswer) {
  EXPECT_FALSE(OperatingSystemSerialText(SystemWmi()).empty());
  EXPECT_FALSE(VideoText(SystemWmi()).empty());
}

TEST_F(SystemWmiTest, ReadsRequestedPropertiesInOrderWithTheirKinds) {
  std::vector<WmiObject> objects;
  ASSERT_TRUE(SystemWmi().Query(kCimNamespace, "Select * From Win32_OperatingSystem",
                                {"NoSuchProperty", "SerialNumber", "TotalVisibleMemorySize"}, objects));
  ASSERT_EQ(objects.size(), 1u);
  ASSERT_EQ(objects[0].properties.size(), 3u);
  EXPECT_EQ(objects[0].properties[0].kind, WmiValue::Kind::Null);
  EXPECT_EQ(objects[0].properties[1].kind, WmiValue::Kind::Text);
  EXPECT_FALSE(objects[0].properties[1].text.empty());
  // An unsigned 64-bit property comes as a decimal string and is read as a number.
  EXPECT_EQ(objects[0].properties[2].kind, WmiValue::Kind::Integer);
  EXPECT_GT(objects[0].properties[2].integer, 0);
}

TEST_F(SystemWmiTest, UnknownNamespaceFailsAndUnknownClassGivesNothing) {
  std::vector<WmiObject> objects{WmiObject{}};
  const platform::WmiStatus status =
      SystemWmi().Query("ROOT\\NoSuchNamespace", "Select * From Win32_OperatingSystem", {"Name"}, objects);
  EXPECT_FALSE(status);
  EXPECT_LT(status.hresult, 0) << "the failing step's HRESULT is kept";
  EXPECT_EQ(objects.size(), 1u) << "a failed query leaves the results alone";
  // Windows refuses an unknown class; Wine answers it with no objects.
  if (SystemWmi().Query(kCimNamespace, "Select * From NoSuch_Class", {"Name"}, objects)) {
    EXPECT_TRUE(objects.empty());
  }
  EXPECT_EQ(WmiQueryFirst(SystemWmi(), kCimNamespace, "Select * From NoSuch_Class", "Name"), "");
}

TEST_F(SystemWmiTest, RawSmbiosClassAnswers) {
  std::vector<WmiObject> objects;
  ASSERT_TRUE(SystemWmi().Query(kWmiNamespace, "Select * From MSSMBios_RawSMBiosTables",
                                {"SmbiosMajorVersion", "SmbiosMinorVersion", "SMBiosData"}, objects));
  ASSERT_FALSE(objects.empty());
  ASSERT_EQ(objects[0].properties.size(), 3u);
  // Wine leaves the table empty (null), Windows hands over the bytes.
  WmiValue::Kind data = objects[0].properties[2].kind;
  EXPECT_TRUE(data == WmiValue::Kind::Null || data == WmiValue::Kind::Bytes);
}

TEST(SystemDisks, FirstDriveAnswersDescriptorQueryWithoutRights) {
  auto drive = platform::SystemDisks().Open("\\\\.\\PhysicalDrive0", platform::DiskAccess::QueryOnly,
                                            platform::DiskShare::ReadWrite);
  ASSERT_NE(drive, nullptr);
  std::vector<std::uint8_t> answer;
  ASSERT_TRUE(drive->Control(kStorageQueryProperty, StorageDeviceQuery(), kStorageDescriptorBufferSize, answer));
  EXPECT_GE(answer.size(), 28u);
  EXPECT_LE(answer.size(), kStorageDescriptorBufferSize);
}

TEST(SystemDisks, AbsentDeviceDoesNotOpen) {
  EXPECT_EQ(platform::SystemDisks().Open("\\\\.\\QuillonNoSuchDevice", platform::DiskAccess::ReadWrite,
                                         platform::DiskShare::ReadWrite),
            nullptr);
}

TEST(SystemDisks, SerialNumberIsInRange) {
  std::uint32_t number = ReadDiskSerialNumber();
  EXPECT_GE(number, 300000000u);
  EXPECT_LE(number, 699999999u);
  if (DiskSerialText.empty()) {
    EXPECT_EQ(number, 600000000u);
  }
}

}  // namespace
}  // namespace quill::hardware
