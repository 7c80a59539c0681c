#include <gtest/gtest.h>

#include <string>

#include "collector/hardware/disk_requests.h"
#include "collector/hardware/disk_serial.h"
#include "collector/hardware/serial_fold.h"
#include "collector/hardware/terminal_key.h"
#include "fake_disks.h"
#include "fake_machine.h"

namespace quill::hardware {
namespace {

using testing::FakeDisks;
using testing::FakeNetworkAdapters;
using testing::NumberedAdapters;

std::string NoFallback() { return ""; }

TEST(ComposeTerminalKey, PartsInOrder) {
  struct Case {
    const char* name;
    const char* serial;
    const char* number;
    const char* adapterList;
    const char* expected;
  };
  const Case cases[] = {
      {"serial trimmed, number, MAC without dashes", "  WD-WCAV1234  ", "512345678",
       "10.0.0.1#00-1A-2B-3C-4D-5E^10.0.0.2#00-11-22-33-44-02", "WD-WCAV1234512345678001A2B3C4D5E"},
      {"number trimmed as well", "S1", " 600000000 ", "1.2.3.4#AA-BB-CC-DD-EE-FF", "S1600000000AABBCCDDEEFF"},
      {"no serial", "", "600000000", "0.0.0.0#02-00-00-00-00-01", "600000000020000000001"},
      {"no adapter", "S1", "600000000", "", "S1600000000"},
      {"only a MAC", "", "", "10.0.0.1#00-1A-2B-3C-4D-5E", "001A2B3C4D5E"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComposeTerminalKey(c.serial, c.number, c.adapterList, NoFallback), c.expected) << c.name;
  }
}

TEST(ComposeTerminalKey, FallbackOnlyWhenNothingElseGivesAKey) {
  int calls = 0;
  FallbackKeySource fallback = [&calls] {
    ++calls;
    return std::string("0000065100000000bfebfbff00000000");
  };
  EXPECT_EQ(ComposeTerminalKey("S1", "600000000", "", fallback), "S1600000000");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(ComposeTerminalKey("   ", " ", "", fallback), "0000065100000000bfebfbff00000000");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ComposeTerminalKey("", "", "", NoFallback), "") << "the caller then shows its message and ends";
}

TEST(BuildTerminalKey, DiskSerialFoldedNumberAndFirstMac) {
  FakeDisks disks;
  // Identify blocks keep the serial's leading blanks; the key does not.
  const testing::Bytes block = testing::IdentifyBlock("     S1234567890ABCD", "WDC WD5000AAKS");
  disks.Device("\\\\.\\PhysicalDrive0").answers[kSmartGetVersion] = testing::Always(testing::Bytes(24, 0));
  disks.Device("\\\\.\\PhysicalDrive0").answers[kSmartReceiveDriveData] = testing::Always(testing::SmartAnswer(block));
  FakeNetworkAdapters adapters;
  adapters.adapters = NumberedAdapters(2);

  const std::string key = BuildTerminalKey(disks, adapters, NoFallback);
  ASSERT_EQ(DiskSerialText, "     S1234567890ABCD");
  const std::uint32_t number = FoldDiskSerial(DiskSerialText, DiskModelText);
  EXPECT_GE(number, 500000000u) << "a WDC model";
  EXPECT_EQ(key, "S1234567890ABCD" + std::to_string(number) + "001122334401");
}

TEST(BuildTerminalKey, WithoutDiskAndAdaptersTheFoldAloneMakesTheKey) {
  FakeDisks disks;
  FakeNetworkAdapters adapters;
  EXPECT_EQ(BuildTerminalKey(disks, adapters, NoFallback), "600000000");
}

}  // namespace
}  // namespace quill::hardware
