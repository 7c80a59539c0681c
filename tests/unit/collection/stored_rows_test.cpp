// The collection driver's software rows: the operating-system row first, the twelve columns of a row, which
// items are stored, the pauses between them, and a failure raised while the sources run.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "collection_fixture.h"
#include "platform/unpaused_clock.h"

namespace quill::collection::testing {
namespace {

using software::CollectOptions;
using store::SoftwareCheckRecord;

constexpr char kUnit[] = "Unit'A";  // a quote inside a key must reach every statement quoted
constexpr char kComputer[] = "PC-1";

// The row without its key, which is checked on its own.
SoftwareCheckRecord WithoutKey(SoftwareCheckRecord row) {
  row.PK_Units_SoftwareCheck.clear();
  return row;
}

SoftwareCheckRecord OsRow(const std::string& name, const std::string& remark) {
  return {"", kUnit, kComputer, name, "6.1", "20100315", "C:\\Windows\\", remark, "", "Microsoft Corporation", "", ""};
}

TEST_F(CollectSoftwareTest, OperatingSystemRowComesFirstWhateverItsName) {
  const std::string longSerial = std::string(64, '7') + std::string(64, 'S');
  const std::string serial100(100, '9');
  struct Case {
    const char* what;
    bool osKey;
    std::string productName;
    std::string productId;
    bool wmiAnswers;
    std::string serial;
    std::string remark;  // expected
  } cases[] = {
      {"product id from the registry", true, "Windows 7 Professional", "00371-OEM-8992671-00524", true, "WMI-1",
       "00371-OEM-8992671-00524"},
      {"no product id: the WMI serial", true, "Windows 7 Professional", "", true, "55041-WMI-7", "55041-WMI-7"},
      {"serial cut to 100 bytes", true, "Windows 7 Professional", "", true, longSerial, longSerial.substr(0, 100)},
      {"serial of exactly 100 bytes", true, "Windows 7 Professional", "", true, serial100, serial100},
      {"neither product id nor WMI", true, "Windows 7 Professional", "", false, "", ""},
      {"name with KB inside", true, "Windows KB Edition", "ID-2", true, "WMI-1", "ID-2"},
      {"name that is an update", true, "Windows (KB123456)", "ID-3", true, "WMI-1", "ID-3"},
      {"empty name", true, "", "ID-4", true, "WMI-1", "ID-4"},
      {"no operating-system key", false, "", "", true, "55041-WMI-7", "55041-WMI-7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetCase();
    AddCatalogRow("S-1", "C-1", "Nothing installed has this");
    if (c.osKey) SetOperatingSystem(c.productName, c.productId);
    SetWmiSerial(c.serial);
    wmi_.available = c.wmiAnswers;
    AddProduct(ProductSource::Uninstall64, "P1", "Quill Viewer", "1.0");

    EXPECT_EQ(Run(kComputer, kUnit), 1);

    std::vector<SoftwareCheckRecord> rows = SoftwareRows(kComputer);
    ASSERT_EQ(rows.size(), 2u);
    SoftwareCheckRecord expected =
        c.osKey ? OsRow(c.productName, c.remark)
                : SoftwareCheckRecord{"", kUnit, kComputer, "", "", "", "", c.remark, "", "", "", ""};
    EXPECT_EQ(WithoutKey(rows[0]), expected);
    EXPECT_EQ(rows[1].GrabName, "Quill Viewer");
    if (c.productId.empty()) {
      auto serialQuestion = std::find_if(wmi_.asked.begin(), wmi_.asked.end(), [](const WmiByClass::Question& q) {
        return q.query.find("Win32_OperatingSystem") != std::string::npos;
      });
      ASSERT_NE(serialQuestion, wmi_.asked.end()) << "the serial number was not asked for";
      EXPECT_EQ(serialQuestion->wmiNamespace, "ROOT\\CIMV2");
      EXPECT_EQ(serialQuestion->properties, std::vector<std::string>{"SerialNumber"});
    }
  }
}

TEST_F(CollectSoftwareTest, RowsCarryTheTwelveColumnsOfTheirItems) {
  AddCatalogRow("S-1", "C-1", "Nothing installed has this");
  SetOperatingSystem("Windows 7 Professional", "00371-OEM-8992671-00524");
  AddProduct(ProductSource::Uninstall64, "P1", "Quill Editor", "2.5.1",
             {{"Publisher", "Quill Soft"},
              {"InstallLocation", "C:\\Program Files\\Quill\\editor.exe"},
              {"InstallDate", "20190704"},
              {"UninstallString", "C:\\Program Files\\Quill\\uninst.exe"}});
  // No date value: the key's last-write day; no install location: no path.
  AddProduct(ProductSource::Uninstall32, "P2", "Quill Notes", "1.0", {{"Publisher", "O'Neil & Co"}});
  // GBK text is stored byte for byte; the per-user readers keep the icon path as it is.
  AddProduct(ProductSource::UserInstaller, "P3", "\xB0\xEC\xB9\xAB Quill", "3.0",
             {{"Publisher", "\xB9\xAB\xCB\xBE"}, {"ProductIcon", "C:\\Icons\\quill.ico"}});

  ASSERT_EQ(Run(kComputer, kUnit), 1);

  std::vector<SoftwareCheckRecord> rows = SoftwareRows(kComputer);
  std::vector<SoftwareCheckRecord> expected = {
      OsRow("Windows 7 Professional", "00371-OEM-8992671-00524"),
      {"", kUnit, kComputer, "Quill Editor", "2.5.1", "20190704", "C:\\Program Files\\Quill\\", "", "", "Quill Soft",
       "", ""},
      {"", kUnit, kComputer, "Quill Notes", "1.0", quill::testing::kFixtureDay, "", "", "", "O'Neil & Co", "", ""},
      {"", kUnit, kComputer, "\xB0\xEC\xB9\xAB Quill", "3.0", quill::testing::kFixtureDayDashed, "C:\\Icons\\quill.ico",
       "", "", "\xB9\xAB\xCB\xBE", "", ""},
  };
  std::vector<SoftwareCheckRecord> withoutKeys;
  for (const SoftwareCheckRecord& row : rows) withoutKeys.push_back(WithoutKey(row));
  EXPECT_EQ(withoutKeys, expected);

  // Every row has a GUID of its own, made when it was stored.
  std::set<std::string> keys;
  for (const SoftwareCheckRecord& row : rows) {
    EXPECT_EQ(row.PK_Units_SoftwareCheck.size(), 36u) << row.PK_Units_SoftwareCheck;
    EXPECT_NE(std::find(guids_.begin(), guids_.end(), row.PK_Units_SoftwareCheck), guids_.end())
        << row.PK_Units_SoftwareCheck << " is no GUID the system made";
    keys.insert(row.PK_Units_SoftwareCheck);
  }
  EXPECT_EQ(keys.size(), rows.size());
}

TEST_F(CollectSoftwareTest, ItemNamesDecideWhatIsStored) {
  const std::string osName = "Windows 7 'Quill' Edition";
  struct Entry {
    ProductSource source;
    const char* subkey;
    std::string name;
    const char* version;
    bool stored;
  } entries[] = {
      // Sources run in this order, and each enumerates its subkeys by name.
      {ProductSource::Uninstall64, "A01", "Quill Viewer ", "1.0", true},
      {ProductSource::Uninstall64, "A02", "Quill Tools", "1.0", true},
      {ProductSource::Uninstall64, "A03", "Update for Windows (KB2533623)", "1.0", false},
      {ProductSource::Uninstall64, "A04", "WebKBase Reader", "4.0", false},  // "KB" inside a word
      {ProductSource::Uninstall64, "A05", "Kb Manager", "1.0", true},        // the test is case-sensitive
      {ProductSource::Uninstall64, "A06", "Tool KB", "1.0", false},
      // 0x81 0x4B is one GBK character: its trail byte followed by "B" is no "KB".
      {ProductSource::Uninstall64, "A07", "\x81KB Suite", "1.0", true},
      {ProductSource::Uninstall64, "A08", osName, "9.9", false},  // the operating-system row has the name
      {ProductSource::Uninstall64, "A09", "", "1.0", false},
      {ProductSource::Uninstall32, "B01", " Quill Viewer", "2.0", false},  // first source wins
      {ProductSource::Uninstall32, "B02", "quill tools", "2.0", true},     // differs in case only
      {ProductSource::Uninstall32, "B03", "Quill Tools", "2.0", false},
      {ProductSource::UserInstaller, "C01", "\tQuill Viewer\r\n", "3.0", false},
      {ProductSource::UserInstaller, "C02", "Quill Notes", "3.0", true},
  };
  AddCatalogRow("S-1", "C-1", "Nothing installed has this");
  SetOperatingSystem(osName, "ID-1");
  std::vector<std::pair<std::string, std::string>> expected = {{osName, "6.1"}};
  for (const Entry& e : entries) {
    AddProduct(e.source, e.subkey, e.name, e.version);
    if (e.stored) expected.emplace_back(e.name, e.version);
  }

  ASSERT_EQ(Run(kComputer, kUnit), 1);

  std::vector<std::pair<std::string, std::string>> stored;
  for (const SoftwareCheckRecord& row : SoftwareRows(kComputer)) stored.emplace_back(row.GrabName, row.GrabVersion);
  EXPECT_EQ(stored, expected);
}

TEST_F(CollectSoftwareTest, UpdatesAreListedOnlyAboveGenerationFourAndStoredOnce) {
  struct Case {
    int osGenerationCode;
    std::vector<std::string> names;  // stored after the operating-system row
  } cases[] = {
      {0, {"Quill Viewer"}},
      {4, {"Quill Viewer"}},
      {5, {"Quill Viewer", "Hotfix for Microsoft Window(Q815021)"}},
      {6, {"Quill Viewer", "Hotfix for Microsoft Window(Q815021)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.osGenerationCode);
    ResetCase();
    AddCatalogRow("S-1", "C-1", "Quill");
    SetOperatingSystem("Windows 7 Professional", "ID-1");
    AddProduct(ProductSource::Uninstall64, "P1", "Quill Viewer", "1.0");
    // Updates skip the collection's duplicate test: the one listed twice must still give one row.
    SetHotfixes({{"Security Update", "KB2533623"}, {"Hotfix", "Q815021"}, {"Hotfix", "Q815021"}});
    CollectOptions options;
    options.osGenerationCode = c.osGenerationCode;

    EXPECT_EQ(Run(kComputer, kUnit, options), 1);

    std::vector<std::string> expected = {"Windows 7 Professional"};
    expected.insert(expected.end(), c.names.begin(), c.names.end());
    EXPECT_EQ(StoredNames(kComputer), expected);
  }
}

TEST_F(CollectSoftwareTest, PausesOnceBeforeStoringAndAfterEveryStoredItem) {
  using Sleeps = std::vector<SleepCall>;
  struct Case {
    const char* what;
    std::vector<std::string> names;
    bool catalog;
    bool matchCatalog;
    int result;
    Sleeps sleeps;  // with the rows stored at each pause: the operating-system row, then one more per item
  } cases[] = {
      {"3 stored, 2 skipped",
       {"App A", "App B (KB1)", "App C", "App D"},
       true,
       true,
       1,
       {{1, 1}, {10, 2}, {10, 3}, {10, 4}}},
      {"nothing to store", {}, true, true, 1, {{1, 1}}},
      {"no keyword rules: stops before the sources", {"App A", "App C"}, false, true, 0, {}},
      {"without the catalog", {"App A", "App C"}, false, false, 1, {{1, 1}, {10, 2}, {10, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetCase();
    SetOperatingSystem("Windows 7 Professional", "ID-1");
    if (c.catalog) AddCatalogRow("S-1", "C-1", "App");
    char subkey[] = "P0";
    for (const std::string& name : c.names) {
      ++subkey[1];
      AddProduct(ProductSource::Uninstall64, subkey, name, "1.0");
    }
    // A duplicate from the second source is refused before it counts.
    if (!c.names.empty()) AddProduct(ProductSource::Uninstall32, "P1", c.names.front() + " ", "2.0");
    CollectOptions options;
    options.matchCatalog = c.matchCatalog;

    EXPECT_EQ(Run(kComputer, kUnit, options), c.result);
    EXPECT_EQ(sleeps_, c.sleeps);
  }
}

// A program without a window to keep alive passes a clock that takes the pauses without waiting: none reaches
// the clock that tells the time. Every stored item is reported as it is stored.
TEST_F(CollectSoftwareTest, AnUnpausedClockTakesThePausesAndProgressCountsTheStoredItems) {
  SetOperatingSystem("Windows 7 Professional", "ID-1");
  AddCatalogRow("S-1", "C-1", "App");
  AddProduct(ProductSource::Uninstall64, "P1", "App A", "1.0");
  AddProduct(ProductSource::Uninstall64, "P2", "App B (KB1)", "1.0");
  AddProduct(ProductSource::Uninstall64, "P3", "App C", "1.0");
  AddProduct(ProductSource::Uninstall32, "P4", "App D", "1.0");
  platform::UnpausedClock unpaused(clock_);
  software::SoftwareSources sources = Sources();
  software::SoftwareSources unpausedSources{sources.registry, sources.wmi,         sources.processes,
                                            sources.fileVersions, unpaused, sources.debugOutput,
                                            sources.underWow64};
  std::vector<int> progress;
  CollectOptions options;
  options.onItemStored = [&progress](int stored) { progress.push_back(stored); };

  EXPECT_EQ(software::CollectSoftware(unpausedSources, system_, notifier_, kComputer, kUnit, options), 1);
  EXPECT_TRUE(sleeps_.empty());
  EXPECT_EQ(unpaused.Pauses(), 4);
  EXPECT_EQ(unpaused.PausedMilliseconds(), 31);
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(StoredNames(kComputer), (std::vector<std::string>{"Windows 7 Professional", "App A", "App C", "App D"}));
}

// Throws from the registry when the installer products are opened, after the operating-system row is stored.
class FailingRegistry final : public platform::Registry {
 public:
  FailingRegistry(platform::Registry& inner, std::string error) : inner_(inner), error_(std::move(error)) {}
  platform::OpenedKey Open(platform::RegistryRoot root, const std::string& path, std::uint32_t access) override {
    if (root == platform::RegistryRoot::ClassesRoot) throw std::runtime_error(error_);
    return inner_.Open(root, path, access);
  }

 private:
  platform::Registry& inner_;
  std::string error_;
};

TEST_F(CollectSoftwareTest, FailureWhileCollectingIsShownAndTheRunCountsAsDone) {
  struct Case {
    const char* what;
    std::string error;
    std::wstring shown;
  } cases[] = {
      {"GBK text", "\xB6\xC1\xC8\xA1\xCA\xA7\xB0\xDC: Installer", L"\u8BFB\u53D6\u5931\u8D25: Installer"},
      {"cut to 1024 bytes", std::string(1000, 'x') + std::string(100, 'y'),
       std::wstring(1000, L'x') + std::wstring(24, L'y')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetCase();
    AddCatalogRow("S-1", "C-1", "Quill");
    SetOperatingSystem("Windows 7 Professional", "ID-1");
    AddProduct(ProductSource::Uninstall64, "P1", "Quill Viewer", "1.0");
    FailingRegistry failing(registry_, c.error);

    EXPECT_EQ(software::CollectSoftware({failing, wmi_, processes_, fileVersions_, clock_, debug_, true}, system_,
                                       notifier_, kComputer, kUnit),
              1);

    ASSERT_EQ(notifier_.messages.size(), 1u);
    EXPECT_EQ(notifier_.messages[0].text, c.shown);
    EXPECT_EQ(notifier_.messages[0].caption, L"");
    // The failure came while the sources ran: only the operating-system row was stored.
    EXPECT_EQ(StoredNames(kComputer), std::vector<std::string>{"Windows 7 Professional"});
    EXPECT_TRUE(sleeps_.empty());
  }
}

}  // namespace
}  // namespace quill::collection::testing
