#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collector/hardware/hardware_pass.h"
#include "collector/store/schema.h"
#include "collector/store/work_db.h"
#include "fake_machine.h"
#include "fake_wmi.h"
#include "platform/memory_registry.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_system_info.h"
#include "tests/support/store_rows.h"

namespace quill::hardware {
namespace {

using platform::RegistryRoot;
using quill::testing::ReadWorkDbRows;
using quill::testing::WorkDbRows;
using testing::FakeMachineFacts;
using testing::FakeNetworkAdapters;
using testing::FakeWmi;
using testing::NumberedAdapters;
using testing::WmiInteger;
using testing::WmiText;

constexpr char kCim[] = "ROOT\\CIMV2";
const std::vector<std::string> kCategoryOrder = {"SystemVersion", "MainBoard", "BIOS",    "CPU",
                                                 "Memory",        "Disk",      "CDROM",   "KeyBoard",
                                                 "Mouse",         "Monitor",   "Video",   "Media"};

platform::RegistryValue Text(const std::string& text) { return {platform::kRegSz, text + '\0'}; }

class HardwarePass : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(store::OpenWorkDb(), 0);
    ASSERT_TRUE(store::CreateSchema(store::WorkDb()));
    clock_.SetNow({2024, 3, 5, 6, 7, 8});
    system_.wow64 = true;  // 64-bit Windows
    machine_.memoryBytes = 2048ull * 1024 * 1024;
    wmi_.Answer(kCim, "Select * From Win32_BaseBoard",
                {{{"Manufacturer", WmiText("ASUSTeK")}, {"Product", WmiText("P8H61")}}});
    wmi_.Answer(kCim, "Select * From Win32_VideoController",
                {{{"Description", WmiText("Intel HD")}, {"AdapterRAM", WmiInteger(64 * 1048576)}}});
    SetText("HARDWARE\\DESCRIPTION\\System", "SystemBiosDate", "04/17/14");
    SetText("HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", "ProcessorNameString", "Core i5");
    SetText("SYSTEM\\CurrentControlSet\\Enum\\IDE\\Disk1\\1", "Class", "DiskDrive");
    SetText("SYSTEM\\CurrentControlSet\\Enum\\IDE\\Disk1\\1", "FriendlyName", "ST500");
  }
  void TearDown() override { store::CloseWorkDb(); }

  void SetText(const std::string& path, const std::string& name, const std::string& text) {
    registry_.SetValue(RegistryRoot::LocalMachine, path, name, Text(text), 0);
  }

  bool Run(const std::string& terminalKey, const std::string& unitKey = "UNIT-1") {
    HardwarePassHooks hooks{clock_, [this](int position) { progress_.push_back(position); }};
    return CollectHardware(HardwareSources{registry_, wmi_, adapters_, machine_, system_}, terminalKey, unitKey,
                           hooks);
  }

  // Key, unit, computer, type and text of every row, in insertion order.
  static WorkDbRows Rows() {
    return ReadWorkDbRows(
        "select PK_Units_HardwareCheck,PK_Units,PK_Units_PC,HardwareType,Description from ST_Units_HardwareCheck "
        "order by rowid");
  }
  static std::vector<std::string> Column(const WorkDbRows& rows, std::size_t column) {
    std::vector<std::string> values;
    for (const auto& row : rows) values.push_back(row[column]);
    return values;
  }

  platform::MemoryRegistry registry_{platform::RegistryViews::Wow64};
  FakeWmi wmi_;
  FakeNetworkAdapters adapters_;
  FakeMachineFacts machine_;
  quill::testing::FakeSystemInfo system_;
  quill::testing::FakeClock clock_;
  std::vector<int> progress_;
};

TEST_F(HardwarePass, OneRowPerCategoryThenOnePerAdapter) {
  adapters_.adapters = NumberedAdapters(2);
  adapters_.dnsServers[101] = "8.8.8.8";
  ASSERT_TRUE(Run("PC-1"));

  const WorkDbRows rows = Rows();
  std::vector<std::string> types = kCategoryOrder;
  types.push_back("ADAPTER01");
  types.push_back("ADAPTER02");
  EXPECT_EQ(Column(rows, 3), types);
  EXPECT_EQ(Column(rows, 1), std::vector<std::string>(rows.size(), "UNIT-1"));
  EXPECT_EQ(Column(rows, 2), std::vector<std::string>(rows.size(), "PC-1"));
  EXPECT_EQ(Column(rows, 4), (std::vector<std::string>{
                                 "Windows 7 6.1 Service Pack 1(Build 7601) (64bit)",
                                 "ASUSTeK P8H61",
                                 "04/17/14",
                                 "Core i5",
                                 "2048MB",
                                 "ST500",
                                 "No cdrom",
                                 "No keyboard",
                                 "No mouse",
                                 "No monitor",
                                 "Intel HD(64 MB)",
                                 "No media",
                                 "{GUID-1}##Adapter 1#00-11-22-33-44-01#Dynamic Address (DHCP)#10.0.0.1#"
                                 "255.255.255.0#10.0.0.254#8.8.8.8",
                                 "{GUID-2}##Adapter 2#00-11-22-33-44-02#Static IP#10.0.0.2#255.255.255.0#"
                                 "10.0.0.254#",
                             }));
  EXPECT_EQ(ReadWorkDbRows("select count(*) from ST_Units_HardwareCheck where Remark='' and ModifiedTime='' and "
                           "Modifier='' and CrearonTime='' and Creator=''")[0][0],
            "14")
      << "the bookkeeping columns are empty texts";
}

TEST_F(HardwarePass, KeysEndWithTheCategoryCodeUpToTheFourthAdapter) {
  adapters_.adapters = NumberedAdapters(6);
  ASSERT_TRUE(Run("PC'1"));
  std::vector<std::string> expected;
  for (int code = 1; code <= 16; ++code) {
    char suffix[4];
    std::snprintf(suffix, sizeof suffix, "%02d", code);
    expected.push_back(std::string("20240305060708-PC'1") + suffix);
  }
  // Beyond the fourth adapter there is no code: rows written within one second share one key.
  expected.push_back("20240305060708-PC'1");
  expected.push_back("20240305060708-PC'1");
  EXPECT_EQ(Column(Rows(), 0), expected);
}

TEST_F(HardwarePass, ProgressStepsEndAtOneHundredWhateverTheAdapters) {
  for (int count : {0, 1, 5}) {
    adapters_.adapters = NumberedAdapters(count);
    progress_.clear();
    clock_.sleeps.clear();
    ASSERT_TRUE(Run("PC-1"));
    EXPECT_EQ(progress_, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 75, 85, 90, 100})) << count << " adapters";
    EXPECT_EQ(clock_.sleeps, std::vector<unsigned>(11, 1)) << "a 1 ms pause after each step";
    EXPECT_EQ(Rows().size(), 12u + count);
  }
}

TEST_F(HardwarePass, ASecondPassReplacesTheComputersRowsOnly) {
  adapters_.adapters = NumberedAdapters(3);
  ASSERT_TRUE(Run("PC'1"));
  ASSERT_TRUE(Run("OTHER"));
  clock_.SetNow({2024, 3, 5, 6, 7, 9});
  adapters_.adapters = NumberedAdapters(1);
  ASSERT_TRUE(Run("PC'1", "UNIT-2"));

  EXPECT_EQ(ReadWorkDbRows("select count(*) from ST_Units_HardwareCheck where PK_Units_PC='OTHER'")[0][0], "15");
  const WorkDbRows mine = ReadWorkDbRows(
      "select PK_Units_HardwareCheck,PK_Units from ST_Units_HardwareCheck where PK_Units_PC='PC''1' order by rowid");
  ASSERT_EQ(mine.size(), 13u);
  for (const auto& row : mine) {
    EXPECT_EQ(row[0].substr(0, 15), "20240305060709-") << "written by the second pass";
    EXPECT_EQ(row[1], "UNIT-2");
  }
}

TEST_F(HardwarePass, ACategoryThatFindsNothingHasAnEmptyTextOfItsOwn) {
  FakeWmi noWmi;
  wmi_ = noWmi;
  registry_.DeleteValue(RegistryRoot::LocalMachine, "HARDWARE\\DESCRIPTION\\System", "SystemBiosDate");
  machine_.memoryKnown = false;
  ASSERT_TRUE(Run("PC-1"));
  const std::vector<std::string> texts = Column(Rows(), 4);
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_EQ(texts[0], "Windows 7 6.1 Service Pack 1(Build 7601) (64bit)");
  EXPECT_EQ(texts[1], "") << "MainBoard after SystemVersion";
  EXPECT_EQ(texts[2], "") << "BIOS";
  EXPECT_EQ(texts[3], "Core i5");
  EXPECT_EQ(texts[4], "") << "Memory after CPU";
  EXPECT_EQ(texts[10], "") << "Video after Monitor";
}

TEST_F(HardwarePass, TextsAreCutToTheCategoryBuffer) {
  wmi_.Answer(kCim, "Select * From Win32_VideoController", {{{"Description", WmiText(std::string(5000, 'V'))}}});
  ASSERT_TRUE(Run("PC-1"));
  EXPECT_EQ(Column(Rows(), 4)[10], std::string(4095, 'V'));
}

TEST_F(HardwarePass, RowsTheStoreRefusesAreNotReported) {
  store::SetWorkDbStatus(1);
  adapters_.adapters = NumberedAdapters(1);
  EXPECT_TRUE(Run("PC-1"));
  EXPECT_EQ(progress_.back(), 100);
  store::SetWorkDbStatus(0);
  EXPECT_TRUE(Rows().empty());
}

TEST(HardwareTypeCode, SixteenExactNames) {
  EXPECT_EQ(HardwareTypeCode("SystemVersion"), "01");
  EXPECT_EQ(HardwareTypeCode("Media"), "12");
  EXPECT_EQ(HardwareTypeCode("ADAPTER01"), "13");
  EXPECT_EQ(HardwareTypeCode("ADAPTER04"), "16");
  EXPECT_EQ(HardwareTypeCode("ADAPTER05"), "");
  EXPECT_EQ(HardwareTypeCode("cpu"), "") << "case counts";
  EXPECT_EQ(HardwareTypeCode(""), "");
}

}  // namespace
}  // namespace quill::hardware
