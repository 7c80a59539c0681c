// The collection driver and the catalog: analysis rows of matching items, the stop when the catalog has no
// keyword rules, replacing one computer's rows on a second run, and the inventory without the catalog.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "collection_fixture.h"

namespace quill::collection::testing {
namespace {

using software::CollectOptions;
using store::SoftwareCheckRecord;

constexpr char kUnit[] = "Unit'A";
constexpr char kComputer[] = "PC-1";
constexpr char kOtherComputer[] = "PC-2";

// Catalog codes differ from the catalog keys so that the rows show which of the two was recorded.
void AddRules() {
  AddCatalogRow("S-01", "C-WIN7", "Windows 7", "Windows 7", "SP1");
  AddCatalogRow("S-02", "C-OFFICE", "Office;2010;^Viewer", "Office", "2010");
  AddCatalogRow("S-03", "C-READER", "#Acrobat;#Reader", "Reader", "DC");
  AddCatalogRow("S-04", "C-NONE", nullptr, "No rule", "");
  AddCatalogRow("S-05", "C-EMPTY", "", "Empty rule", "");
  AddCatalogRow("S-06", "C-EDITOR9", "Quill Editor;$9.", "Quill Editor", "9");
}

AnalysisRow WithoutKey(AnalysisRow row) {
  row.PK_Units_SoftwareAnalysis.clear();
  return row;
}

std::vector<AnalysisRow> WithoutKeys(const std::vector<AnalysisRow>& rows) {
  std::vector<AnalysisRow> out;
  for (const AnalysisRow& row : rows) out.push_back(WithoutKey(row));
  return out;
}

bool IsAnalysisKey(const std::string& key) {
  return key.size() == 30 && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TEST_F(CollectSoftwareTest, MatchingItemsGetAnalysisRows) {
  AddRules();
  SetOperatingSystem("Windows 7 Professional", "00371-OEM-8992671-00524");
  struct Item {
    const char* name;
    const char* version;
    const char* code;  // the analysis row expected for it, "" for none
  } items[] = {
      {"Office Professional 2010", "14.0", "C-OFFICE"},
      {"Office 2010 Viewer", "14.0", ""},               // an excluded word
      {"Adobe Acrobat Reader DC", "20.1", "C-READER"},  // the alternative words alone
      {"Quill Editor", "9.2", "C-EDITOR9"},             // the version starts with 9.
      {"Quill Editor Legacy", "8.0", ""},
      {"Office Standard 2010", "14.0", ""},            // the computer has a row for this code already
      {"Office 2010 Update (KB2553347)", "14.0", ""},  // never stored, so never matched
      {"office professional 2010", "14.0", ""},        // rules are case-sensitive
  };
  std::vector<AnalysisRow> expected = {
      {"", kUnit, kComputer, "C-WIN7", "Windows 7 Professional", "00371-OEM-8992671-00524", "20100315", "C:\\Windows\\",
       "6.1"},
  };
  char subkey[] = "P00";
  for (const Item& item : items) {
    ++subkey[2];
    AddProduct(ProductSource::Uninstall64, subkey, item.name, item.version,
               {{"InstallDate", std::string("2020010") + subkey[2]},
                {"InstallLocation", std::string("D:\\Apps\\") + subkey + "\\run.exe"}});
    if (*item.code) {
      expected.push_back({"", kUnit, kComputer, item.code, item.name, "", std::string("2020010") + subkey[2],
                          std::string("D:\\Apps\\") + subkey + "\\", item.version});
    }
  }

  ASSERT_EQ(Run(kComputer, kUnit), 1);

  std::vector<AnalysisRow> rows = AnalysisRows(kComputer);
  EXPECT_EQ(WithoutKeys(rows), expected);
  std::set<std::string> keys;
  for (const AnalysisRow& row : rows) {
    EXPECT_TRUE(IsAnalysisKey(row.PK_Units_SoftwareAnalysis)) << row.PK_Units_SoftwareAnalysis;
    keys.insert(row.PK_Units_SoftwareAnalysis);
  }
  EXPECT_EQ(keys.size(), rows.size());
  EXPECT_EQ(StoredNames(kComputer).size(), 1u + 7u) << "every item but the update is stored, matched or not";
}

TEST_F(CollectSoftwareTest, CatalogWithoutKeywordRulesStopsAfterTheOperatingSystemRow) {
  struct Case {
    const char* what;
    std::vector<const char*> keywords;  // one catalog row each
  } cases[] = {
      {"no catalog rows", {}},
      {"rows without keywords", {nullptr, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetCase();
    int n = 0;
    for (const char* keyword : c.keywords) {
      ++n;
      AddCatalogRow("S-" + std::to_string(n), "C-" + std::to_string(n), keyword);
    }
    SeedSoftwareRow("old-1", kUnit, kComputer, "Old Editor");
    SeedSoftwareRow("old-2", kUnit, kComputer, "Old Viewer");
    SeedSoftwareRow("other-1", kUnit, kOtherComputer, "Other Editor");
    SeedAnalysisRow("old-a", kUnit, kComputer, "C-OLD", "Old Editor");
    SeedAnalysisRow("other-a", kUnit, kOtherComputer, "C-OLD", "Other Editor");
    const std::vector<SoftwareCheckRecord> otherSoftware = SoftwareRows(kOtherComputer);
    const std::vector<AnalysisRow> analysis = AnalysisRows(kComputer);
    const std::vector<AnalysisRow> otherAnalysis = AnalysisRows(kOtherComputer);
    SetOperatingSystem("Windows 7 Professional", "ID-1");
    AddProduct(ProductSource::Uninstall64, "P1", "Quill Viewer", "1.0");

    EXPECT_EQ(Run(kComputer, kUnit), 0);

    // The software rows were replaced by the operating-system row; nothing else was touched.
    EXPECT_EQ(StoredNames(kComputer), std::vector<std::string>{"Windows 7 Professional"});
    EXPECT_EQ(SoftwareRows(kOtherComputer), otherSoftware);
    EXPECT_EQ(AnalysisRows(kComputer), analysis);
    EXPECT_EQ(AnalysisRows(kOtherComputer), otherAnalysis);
    EXPECT_TRUE(sleeps_.empty()) << "the sources ran";
  }
}

TEST_F(CollectSoftwareTest, SecondRunReplacesOnlyThatComputersRows) {
  struct Case {
    const char* what;
    const char* secondUnit;
  } cases[] = {
      {"same unit", kUnit},
      {"other unit", "Unit-B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetCase();
    AddRules();
    SeedSoftwareRow("other-1", kUnit, kOtherComputer, "Office Professional 2010");
    SeedAnalysisRow("other-a", kUnit, kOtherComputer, "C-OFFICE", "Office Professional 2010");
    const std::vector<SoftwareCheckRecord> otherSoftware = SoftwareRows(kOtherComputer);
    const std::vector<AnalysisRow> otherAnalysis = AnalysisRows(kOtherComputer);
    SetOperatingSystem("Windows 7 Professional", "ID-1");
    AddProduct(ProductSource::Uninstall64, "P1", "Quill Editor", "9.2");
    AddProduct(ProductSource::Uninstall64, "P2", "Office Professional 2010", "14.0");

    ASSERT_EQ(Run(kComputer, kUnit), 1);
    ASSERT_EQ(StoredNames(kComputer),
              (std::vector<std::string>{"Windows 7 Professional", "Quill Editor", "Office Professional 2010"}));
    ASSERT_EQ(AnalysisRows(kComputer).size(), 3u);

    // Office is gone, Acrobat came.
    ASSERT_TRUE(registry_.DeleteKey(platform::RegistryRoot::LocalMachine,
                                    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\P2"));
    AddProduct(ProductSource::Uninstall64, "P3", "Adobe Acrobat Reader DC", "20.1");
    ASSERT_EQ(Run(kComputer, c.secondUnit), 1);

    std::vector<SoftwareCheckRecord> software = SoftwareRows(kComputer);
    std::vector<std::string> names;
    for (const SoftwareCheckRecord& row : software) {
      names.push_back(row.GrabName);
      EXPECT_EQ(row.PK_Units, c.secondUnit) << row.GrabName;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Windows 7 Professional", "Quill Editor", "Adobe Acrobat Reader DC"}));
    std::vector<std::pair<std::string, std::string>> analysis;
    for (const AnalysisRow& row : AnalysisRows(kComputer)) {
      analysis.emplace_back(row.PK_Software, row.PK_Units);
    }
    EXPECT_EQ(analysis, (std::vector<std::pair<std::string, std::string>>{
                            {"C-WIN7", c.secondUnit}, {"C-EDITOR9", c.secondUnit}, {"C-READER", c.secondUnit}}));
    EXPECT_EQ(SoftwareRows(kOtherComputer), otherSoftware);
    EXPECT_EQ(AnalysisRows(kOtherComputer), otherAnalysis);
  }
}

TEST_F(CollectSoftwareTest, InventoryWithoutTheCatalogStoresEverythingAndMatchesNothing) {
  struct Case {
    const char* what;
    bool rules;
  } cases[] = {
      {"catalog without rules", false},
      {"catalog with matching rules", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetCase();
    if (c.rules) AddRules();
    SeedSoftwareRow("old-1", kUnit, kComputer, "Old Editor");
    SeedAnalysisRow("old-a", kUnit, kComputer, "C-OLD", "Old Editor");
    const std::vector<AnalysisRow> analysis = AnalysisRows(kComputer);
    SetOperatingSystem("Windows 7 Professional", "ID-1");
    AddProduct(ProductSource::Uninstall64, "P1", "Quill Editor", "9.2");
    AddProduct(ProductSource::Uninstall64, "P2", "Office Professional 2010", "14.0");
    AddProduct(ProductSource::Uninstall32, "P3", "Quill Notes", "1.0");
    CollectOptions options;
    options.matchCatalog = false;

    EXPECT_EQ(Run(kComputer, kUnit, options), 1);

    EXPECT_EQ(StoredNames(kComputer), (std::vector<std::string>{"Windows 7 Professional", "Quill Editor",
                                                                "Office Professional 2010", "Quill Notes"}));
    EXPECT_EQ(AnalysisRows(kComputer), analysis) << "analysis rows are neither made nor removed";
    EXPECT_EQ(CountRows("ST_Units_SoftwareAnalysis"), 1);
  }
}

}  // namespace
}  // namespace quill::collection::testing
