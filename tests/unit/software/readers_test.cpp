// The registry readers over the fixture export, on 64-bit Windows (WOW64) and on 32-bit Windows.
#include <gtest/gtest.h>

#include <functional>

#include "collector/software/registry_readers.h"
#include "collector/software/registry_values.h"
#include "collector/software/software_sources.h"
#include "test_support.h"

namespace quill::software {
namespace {

using platform::RegistryViews;
using testing::kFixtureDay;
using testing::kFixtureDayDashed;

const std::string kChineseName = "Quill \xB0\xEC\xB9\xAB\xCC\xD7\xBC\xFE";  // Quill 办公套件 in GBK
const std::string kChinesePublisher = "\xBF\xFC\xB6\xFB\xC8\xED\xBC\xFE";   // 奎尔软件

// What the native-view Uninstall reader gives from the fixture, in registry order (both machines).
std::vector<InstalledSoftware> NativeUninstall() {
  return {
      {.Name = "Quill Viewer ", .InstallDate = "20140103"},
      {.Name = "Quill Notes", .InstallDate = "20140101"},
      {.Name = "QUILL NOTES", .InstallDate = "20140102"},
      {.Name = kChineseName, .Publisher = kChinesePublisher, .Version = "5.0", .InstallDate = "20210615",
       .InstallPath = "C:\\Program Files\\\xBF\xFC\xB6\xFB\\"},
      {.Name = "Quill Editor", .Publisher = "Quill Soft", .Version = "2.1.0", .InstallDate = "20190401",
       .InstallPath = "C:\\Program Files\\Quill Editor\\",
       .UninstallCommand = "C:\\Program Files\\Quill Editor\\uninst.exe"},
      {.Name = "Quill Security Update (KB2345678)", .InstallDate = "20160606", .UpdateFlag = "1"},
      {.Name = "Quill WebKBase", .InstallDate = "20160609"},
      {.Name = "Quill No Date", .Version = "1.2", .InstallDate = kFixtureDay, .InstallPath = "C:\\Quill\\bin\\"},
      {.Name = "Quill Long Name " + std::string(584, 'x'), .Publisher = "Quill Odd Inc", .Version = "3.1",
       .InstallDate = "20120202"},
      // Text up to the first zero; a number where a date is expected reads as its decimal digits.
      {.Name = "Quill Emb", .Version = "8.0", .InstallDate = "20120203"},
      {.Name = "Quill Editor Addon", .InstallDate = "20160608"},
      {.Name = "Quill Editor Patch 1", .InstallDate = "20160607", .UpdateFlag = "1"},
      {.Name = "Quill O'Brien's Tool", .InstallDate = "20130303"},
      {.Name = "Quill Shared Runtime", .Version = "1.0 (64-bit)", .InstallDate = "20200101"},
      {.Name = "{QUILL-0001-QUIET}", .Version = "3.3", .InstallDate = "20180808",
       .UninstallCommand = "\"C:\\Quill\\quiet.exe\" /S"},
  };
}

const InstalledSoftware kLegacy{.Name = "Quill Legacy Reader", .Publisher = "Quill Soft", .Version = "0.9",
                                .InstallDate = "20150505", .InstallPath = "C:\\Program Files (x86)\\Quill Legacy\\"};

using ReadersTest = testing::SourcesTest;

TEST_F(ReadersTest, UninstallNativeViewAppliesEveryRuleOnBothMachines) {
  for (RegistryViews views : {RegistryViews::Wow64, RegistryViews::Single}) {
    UseFixture(views);
    SoftwareCollection collection;
    EXPECT_EQ(ReadUninstallNativeView(Sources(), collection), 1);
    EXPECT_EQ(collection.Items(), NativeUninstall()) << (views == RegistryViews::Wow64 ? "wow64" : "32-bit");
  }
}

TEST_F(ReadersTest, Uninstall32BitViewAddsTheRedirectedEntriesOnlyUnderWow64) {
  UseFixture(RegistryViews::Wow64);
  ASSERT_EQ(ReadUninstallNativeView(Sources(), collection_), 1);
  EXPECT_EQ(ReadUninstall32BitView(Sources(), collection_), 1);
  std::vector<InstalledSoftware> expected = NativeUninstall();
  expected.push_back(kLegacy);  // the 32-bit "Quill Shared Runtime" loses to the native one read first
  EXPECT_EQ(collection_.Items(), expected);

  SoftwareCollection alone;
  EXPECT_EQ(ReadUninstall32BitView(Sources(), alone), 1);
  EXPECT_EQ(alone.Items(), (std::vector<InstalledSoftware>{
                               kLegacy, {.Name = "Quill Shared Runtime", .Version = "1.0 (32-bit)", .InstallDate = "20200102"}}));

  UseFixture(RegistryViews::Single);
  SoftwareCollection single;
  EXPECT_EQ(ReadUninstall32BitView(Sources(), single), 0);
  EXPECT_EQ(single.Size(), 0u);
}

TEST_F(ReadersTest, InstallerProductsKeepOnlyDottedVersions) {
  UseFixture(RegistryViews::Wow64);
  EXPECT_EQ(ReadInstallerProducts(Sources(), collection_), 1);
  // A DWORD version (formatted as a number) and a 2-byte one have no dot: dropped.
  EXPECT_EQ(collection_.Items(),
            (std::vector<InstalledSoftware>{{.Name = "Quill Installer Text", .Version = "3.2.1",
                                             .InstallDate = "20110101", .InstallPath = "C:\\Windows\\Installer\\{QUILL}\\"}}));
}

TEST_F(ReadersTest, UserReadersUseDashedDatesRawIconPathsAndTraceEveryProduct) {
  UseFixture(RegistryViews::Wow64);
  const InstalledSoftware machineWide{.Name = "Quill Editor", .Version = "2.1.0"};  // read by an earlier source
  collection_.Add(machineWide);
  EXPECT_EQ(ReadUserInstallerProducts(Sources(), collection_), 1);
  EXPECT_EQ(ReadUserUninstallProducts(Sources(), collection_), 1);
  EXPECT_EQ(collection_.Items(), (std::vector<InstalledSoftware>{
                                     machineWide,
                                     {.Name = "Quill User Tool", .Publisher = "Quill Soft", .Version = "1.5",
                                      .InstallDate = kFixtureDayDashed, .InstallPath = "C:\\Users\\quill\\quill.ico"},
                                     {.Name = "Quill Per-User App", .Version = "4.0.1", .InstallDate = "2022-01-01"}}));
  EXPECT_EQ(debug_.lines, (std::vector<std::string>{
                                  "+++++++++:,,7,2019-01-01,",
                                  "+++++++++:Quill User Tool,Quill Soft,1.5,2001-02-03,C:\\Users\\quill\\quill.ico",
                                  "+++++++++:Quill Per-User App,,4.0.1,2022-01-01,",
                                  "+++++++++:Quill Editor,,9.9,2022-01-02,"}));
}

TEST_F(ReadersTest, SystemUserProductsReadOnlyInstallPropertiesOfTheViewInUse) {
  UseFixture(RegistryViews::Wow64);
  EXPECT_EQ(ReadSystemUserProducts(Sources(), collection_), 1);
  EXPECT_EQ(collection_.Items(),
            (std::vector<InstalledSoftware>{{.Name = "Quill System Agent", .Publisher = "Quill Soft", .Version = "6.1",
                                             .InstallDate = kFixtureDay, .InstallPath = "C:\\Quill Agent"}}));
  UseFixture(RegistryViews::Single);
  SoftwareCollection single;
  EXPECT_EQ(ReadSystemUserProducts(Sources(), single), 1);
  EXPECT_EQ(single.Items(), (std::vector<InstalledSoftware>{
                                {.Name = "Quill System Agent 64", .Version = "6.4", .InstallDate = "20090909"}}));
}

TEST_F(ReadersTest, FallbackDatesAreTheKeysLastWriteDayInLocalTime) {
  UseFixture(RegistryViews::Wow64);
  clock_.utcOffsetSeconds = 13 * 3600;  // 2001-02-03 12:00 UTC is already the 4th here
  ReadUninstallNativeView(Sources(), collection_);
  ReadUserInstallerProducts(Sources(), collection_);
  std::map<std::string, std::string> dates;
  for (const InstalledSoftware& item : collection_.Items()) dates[item.Name] = item.InstallDate;
  EXPECT_EQ(dates["Quill No Date"], "20010204");
  EXPECT_EQ(dates["Quill User Tool"], "2001-02-04");
  EXPECT_EQ(dates["Quill Editor"], "20190401");
}

TEST_F(ReadersTest, ReadersWithoutTheirKeyReturnZeroAndAddNothing) {
  using Reader = std::function<int(const SoftwareSources&, SoftwareCollection&)>;
  const std::pair<const char*, Reader> readers[] = {
      {"uninstall native", ReadUninstallNativeView}, {"uninstall 32-bit", ReadUninstall32BitView},
      {"installer products", ReadInstallerProducts}, {"user installer", ReadUserInstallerProducts},
      {"user uninstall", ReadUserUninstallProducts}, {"system user", ReadSystemUserProducts}};
  for (RegistryViews views : {RegistryViews::Wow64, RegistryViews::Single}) {
    registry_ = std::make_unique<platform::MemoryRegistry>(views);
    wow64_ = views == RegistryViews::Wow64;
    for (const auto& [name, reader] : readers) {
      EXPECT_EQ(reader(Sources(), collection_), 0) << name;
    }
  }
  EXPECT_EQ(collection_.Size(), 0u);
  EXPECT_TRUE(debug_.lines.empty());
}

// A registry whose key lists "Broken" (cannot be opened) before "Good".
class BrokenSubkeyRegistry final : public platform::Registry {
  class Key final : public platform::RegistryKey {
   public:
    using Status = platform::RegistryStatus;
    static constexpr std::int32_t kAccessDenied = 5;

    explicit Key(bool root, bool countFails) : root_(root), countFails_(countFails) {}
    Status SubkeyCount(std::uint32_t& count) override {
      if (countFails_) return Status{kAccessDenied};
      count = root_ ? 2 : 0;
      return Status{};
    }
    Status EnumSubkey(std::uint32_t index, platform::RegistrySubkey& subkey) override {
      if (!root_ || index > 1) return Status{platform::kRegistryNoMoreItems};
      subkey.name = index == 0 ? "Broken" : "Good";
      return Status{};
    }
    platform::OpenedKey OpenSubkey(const std::string& path, std::uint32_t) override {
      if (path != "Good") return platform::OpenedKey{nullptr, Status{kAccessDenied}};
      return platform::OpenedKey{std::make_unique<Key>(false, false), Status{}};
    }
    Status ReadValue(const std::string& name, platform::RegistryValue& value) override {
      if (root_ || (name != "DisplayName" && name != "InstallDate")) return Status{platform::kRegistryNotFound};
      const bool isName = name == "DisplayName";
      value = {platform::kRegSz, std::string(isName ? "Good\0" : "20200202\0", isName ? 5 : 9)};
      return Status{};
    }
    Status LastWriteTime(std::int64_t&) override { return Status{kAccessDenied}; }

   private:
    bool root_, countFails_;
  };

 public:
  explicit BrokenSubkeyRegistry(bool countFails) : countFails_(countFails) {}
  platform::OpenedKey Open(platform::RegistryRoot, const std::string&, std::uint32_t) override {
    return platform::OpenedKey{std::make_unique<Key>(true, countFails_), platform::RegistryStatus{}};
  }

 private:
  bool countFails_;
};

TEST_F(ReadersTest, SubkeysThatCannotBeOpenedAreSkippedAndAFailedCountEndsTheReader) {
  BrokenSubkeyRegistry broken(false);
  SoftwareSources sources{broken, wmi_, processes_, fileVersions_, clock_, debug_, false};
  EXPECT_EQ(ReadUninstallNativeView(sources, collection_), 1);
  EXPECT_EQ(collection_.Items(), (std::vector<InstalledSoftware>{{.Name = "Good", .InstallDate = "20200202"}}));

  BrokenSubkeyRegistry noCount(true);
  SoftwareSources countless{noCount, wmi_, processes_, fileVersions_, clock_, debug_, false};
  SoftwareCollection none;
  EXPECT_EQ(ReadUninstallNativeView(countless, none), 1);
  EXPECT_EQ(none.Size(), 0u);
}

TEST_F(ReadersTest, UntrustedValuesAreReadWithinTheirBytes) {
  registry_ = std::make_unique<platform::MemoryRegistry>(RegistryViews::Single);
  struct Case {
    std::uint32_t type;
    std::string data;
    std::string text;
    bool isNumber;
    std::uint32_t number;
  } cases[] = {
      {platform::kRegSz, std::string("abc\0", 4), "abc", false, 0},
      {platform::kRegSz, "no terminator", "no terminator", false, 0},
      {platform::kRegSz, std::string(100000, 'y'), std::string(100000, 'y'), false, 0},
      {platform::kRegMultiSz, std::string("a\0b\0\0", 5), "a", false, 0},
      {platform::kRegBinary, std::string("\x01\x02\x03\x04\x05", 5), "\x01\x02\x03\x04\x05", true, 0x04030201},
      {platform::kRegDword, std::string("\x2A\0\0\0", 4), "42", true, 42},
      {platform::kRegDword, std::string("\x01\x02", 2), "\x01\x02", false, 0},
      {platform::kRegDword, "", "", false, 0},
      {platform::kRegQword, std::string("\xFF\xFF\xFF\xFF\x01\0\0\0", 8), "8589934591", true, 0xFFFFFFFF},
      {platform::kRegNone, std::string("\0zz\0", 4), "", true, 0x007A7A00},
  };
  for (const Case& c : cases) {
    registry_->SetValue(platform::RegistryRoot::LocalMachine, "Q", "v", {c.type, c.data}, 1);
    platform::OpenedKey key = registry_->Open(platform::RegistryRoot::LocalMachine, "Q", platform::kKeyRead);
    ASSERT_TRUE(key);
    EXPECT_EQ(ReadText(*key, "v"), c.text) << "type " << c.type << " size " << c.data.size();
    std::uint32_t number = 0xDEADBEEF;
    EXPECT_EQ(ReadNumber(*key, "v", number), c.isNumber) << "type " << c.type << " size " << c.data.size();
    if (c.isNumber) {
      EXPECT_EQ(number, c.number);
    }
  }
  platform::OpenedKey key = registry_->Open(platform::RegistryRoot::LocalMachine, "Q", platform::kKeyRead);
  std::uint32_t number = 0;
  EXPECT_EQ(ReadText(*key, "absent"), "");
  EXPECT_FALSE(ReadNumber(*key, "absent", number));
}

}  // namespace
}  // namespace quill::software
