#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collector/hardware/system_texts.h"
#include "fake_machine.h"
#include "fake_wmi.h"
#include "platform/memory_registry.h"
#include "smbios_blob.h"
#include "tests/support/fake_system_info.h"

namespace quill::hardware {
namespace {

using platform::RegistryRoot;
using platform::RegistryValue;
using platform::WindowsVersion;
using testing::FakeMachineFacts;

RegistryValue Text(const std::string& text) { return {platform::kRegSz, text + '\0'}; }
RegistryValue Dword(std::uint32_t n) {
  std::string data;
  for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
  return {platform::kRegDword, data};
}

TEST(WindowsProductName, ByVersionEditionAndBuild) {
  struct Case {
    WindowsVersion version;
    const char* expected;
  };
  const Case cases[] = {
      {{5, 1, 2600, "", false}, "Windows XP"},
      {{5, 2, 3790, "", true}, "Windows Server 2003"},
      {{6, 1, 7601, "", false}, "Windows 7"},
      {{6, 1, 7601, "", true}, "Windows Server 2008 R2"},
      {{6, 3, 9600, "", false}, "Windows 8.1"},
      {{10, 0, 19045, "", false}, "Windows 10"},
      {{10, 0, 22000, "", false}, "Windows 11"},
      {{10, 0, 14393, "", true}, "Windows Server 2016"},
      {{10, 0, 17763, "", true}, "Windows Server 2019"},
      {{10, 0, 20348, "", true}, "Windows Server 2022"},
      {{4, 0, 1381, "", false}, "Windows"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowsProductName(c.version), c.expected) << c.version.major << "." << c.version.minor << " "
                                                         << c.version.build;
  }
}

TEST(SystemVersionText, NameVersionServicePackBuildAndBits) {
  FakeMachineFacts machine;
  quill::testing::FakeSystemInfo system;
  system.wow64 = true;
  EXPECT_EQ(SystemVersionText(machine, system), "Windows 7 6.1 Service Pack 1(Build 7601) (64bit)");
  machine.version = {10, 0, 19045, "", false};
  system.wow64 = false;
  EXPECT_EQ(SystemVersionText(machine, system), "Windows 10 10.0 (Build 19045) (32bit)");
  machine.versionKnown = false;
  EXPECT_EQ(SystemVersionText(machine, system), "");
}

class RegistryTexts : public ::testing::Test {
 protected:
  void Set(const std::string& path, const std::string& name, const RegistryValue& value) {
    registry_.SetValue(RegistryRoot::LocalMachine, path, name, value, 0);
  }
  platform::MemoryRegistry registry_{platform::RegistryViews::Wow64};
};

TEST_F(RegistryTexts, BiosFromEveryVersionStringAndTheDate) {
  Set("HARDWARE\\DESCRIPTION\\System", "SystemBiosVersion",
      {platform::kRegMultiSz, std::string("LENOVO - 1380\0Ver 1.00PARTTBL\0\0", 31)});
  Set("HARDWARE\\DESCRIPTION\\System", "SystemBiosDate", Text("04/17/14"));
  Set("HARDWARE\\DESCRIPTION\\System\\BIOS", "BIOSVendor", Text("not needed"));
  EXPECT_EQ(BiosText(registry_), "LENOVO - 1380 Ver 1.00PARTTBL 04/17/14");
}

TEST_F(RegistryTexts, BiosFromTheBiosSubkeyWhenTheSystemKeyHasNothing) {
  Set("HARDWARE\\DESCRIPTION\\System", "Identifier", Text("AT compatible"));
  Set("HARDWARE\\DESCRIPTION\\System\\BIOS", "BIOSVendor", Text("American Megatrends Inc."));
  Set("HARDWARE\\DESCRIPTION\\System\\BIOS", "BIOSVersion", Text("F12"));
  Set("HARDWARE\\DESCRIPTION\\System\\BIOS", "BIOSReleaseDate", Text(""));
  EXPECT_EQ(BiosText(registry_), "American Megatrends Inc. F12");
}

TEST_F(RegistryTexts, NothingToSay) {
  EXPECT_EQ(BiosText(registry_), "");
  EXPECT_EQ(ProcessorText(registry_), "");
}

TEST_F(RegistryTexts, ProcessorNameAndSpeedInWholeGigahertz) {
  const std::string cpu0 = "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";
  Set(cpu0, "ProcessorNameString", Text("       Intel(R) Xeon(R) CPU E5-2670 0 @ 2.60GHz"));
  Set(cpu0, "~MHz", Dword(2599));
  Set("HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\1", "ProcessorNameString", Text("second"));
  EXPECT_EQ(ProcessorText(registry_), "Intel(R) Xeon(R) CPU E5-2670 0 @ 2.60GHz 3GHZ");
  Set(cpu0, "~MHz", Dword(800));
  EXPECT_EQ(ProcessorText(registry_), "Intel(R) Xeon(R) CPU E5-2670 0 @ 2.60GHz 1GHZ");
  Set(cpu0, "~MHz", Dword(0));
  EXPECT_EQ(ProcessorText(registry_), "Intel(R) Xeon(R) CPU E5-2670 0 @ 2.60GHz");
}

TEST(MemoryText, ModulesOfTheSmbiosTablesElseTheInstalledSize) {
  testing::FakeWmi wmi;
  FakeMachineFacts machine;
  machine.memoryBytes = 3ull * 1024 * 1024 * 1024 + 512 * 1024;  // a part of a megabyte is dropped
  EXPECT_EQ(MemoryText(wmi, machine), "3072MB");
  machine.memoryKnown = false;
  EXPECT_EQ(MemoryText(wmi, machine), "");

  const testing::SmbiosBytes table = testing::Concat({testing::MemoryDevice(0x1B, 2048, 0x18, 1333), testing::EndOfTable()});
  wmi.Answer("ROOT\\WMI", "Select * From MSSMBios_RawSMBiosTables",
             {{{"SmbiosMajorVersion", testing::WmiInteger(2)},
               {"SmbiosMinorVersion", testing::WmiInteger(7)},
               {"SMBiosData", testing::WmiBytes(table)}}});
  EXPECT_EQ(MemoryText(wmi, machine), "2048MB DDR3 1333 MHZ");
}

}  // namespace
}  // namespace quill::hardware
