// The special probes: operating system, antivirus, database server and installed updates, and the order in
// which all sources run.
#include <gtest/gtest.h>

#include "collector/software/antivirus_probe.h"
#include "collector/software/database_server_probe.h"
#include "collector/software/hotfix_probe.h"
#include "collector/software/os_product_probe.h"
#include "collector/software/software_sources.h"
#include "test_support.h"

namespace quill::software {
namespace {

using platform::RegistryViews;
using testing::kFixtureDay;

using ProbesTest = testing::SourcesTest;

constexpr char kWindows7[] =
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n"
    "\"ProductName\"=\"Windows 7 Professional\"\n\"CurrentVersion\"=\"6.1\"\n\"PathName\"=\"C:\\\\Windows\"\n"
    "\"InstallDate\"=dword:4b9e2140\n\"ProductId\"=\"00371-OEM-8992671-00524\"\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Microsoft\\Windows NT\\CurrentVersion]\n"
    "\"ProductName\"=\"32-bit view\"\n";

TEST_F(ProbesTest, OperatingSystemRecordComesFromTheNativeView) {
  for (RegistryViews views : {RegistryViews::Wow64, RegistryViews::Single}) {
    Use(views, kWindows7);
    InstalledSoftware record;
    ProbeOperatingSystem(Sources(), record);
    EXPECT_EQ(record, (InstalledSoftware{.Name = "Windows 7 Professional", .Publisher = "Microsoft Corporation",
                                         .Version = "6.1", .InstallDate = "20100315", .InstallPath = "C:\\Windows\\",
                                         .ProductCode = "00371-OEM-8992671-00524"}));
  }
  clock_.utcOffsetSeconds = 12 * 3600;  // the install day in local time
  InstalledSoftware record;
  ProbeOperatingSystem(Sources(), record);
  EXPECT_EQ(record.InstallDate, "20100316");
}

TEST_F(ProbesTest, XpHomeIsToldByTheProductSuiteOfTheFirstControlSetThatOpens) {
  const std::string xp =
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n"
      "\"ProductName\"=\"Microsoft Windows XP\"\n\"CurrentVersion\"=\"5.1\"\n";
  const std::string personal = "\"ProductSuite\"=hex(7):50,00,65,00,72,00,73,00,6f,00,6e,00,61,00,6c,00,00,00,00,00\n";
  struct Case {
    const char* what;
    std::string keys;
    const char* name;
  } cases[] = {
      {"003 Personal", "[HKLM\\SYSTEM\\ControlSet003\\Control\\ProductOptions]\n" + personal, "Microsoft Windows XP Home"},
      {"only 001 Personal", "[HKLM\\SYSTEM\\ControlSet001\\Control\\ProductOptions]\n" + personal,
       "Microsoft Windows XP Home"},
      {"003 opens and is not Personal",
       "[HKLM\\SYSTEM\\ControlSet003\\Control\\ProductOptions]\n\"ProductSuite\"=\"Terminal Server\"\n"
       "[HKLM\\SYSTEM\\ControlSet001\\Control\\ProductOptions]\n" + personal,
       "Microsoft Windows XP"},
      {"Personal must match exactly",
       "[HKLM\\SYSTEM\\ControlSet001\\Control\\ProductOptions]\n\"ProductSuite\"=\"personal\"\n", "Microsoft Windows XP"},
      {"no product options", "", "Microsoft Windows XP"},
  };
  for (const Case& c : cases) {
    Use(RegistryViews::Single, xp + c.keys);
    InstalledSoftware record;
    ProbeOperatingSystem(Sources(), record);
    EXPECT_EQ(record.Name, c.name) << c.what;
    EXPECT_EQ(record.Version, "5.1") << c.what;
  }
  Use(RegistryViews::Single,
      "[HKLM\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n\"ProductName\"=\"Windows Vista\"\n"
      "[HKLM\\SYSTEM\\ControlSet003\\Control\\ProductOptions]\n" + personal);
  InstalledSoftware vista;
  ProbeOperatingSystem(Sources(), vista);
  EXPECT_EQ(vista.Name, "Windows Vista");
}

TEST_F(ProbesTest, OperatingSystemWithMissingOrMalformedValues) {
  struct Case {
    const char* what;
    const char* values;
    const char* installDate;
  } cases[] = {
      {"no install date", "", ""},
      {"install date of two bytes", "\"InstallDate\"=hex(4):01,02\n", ""},
      {"install date as text", "\"InstallDate\"=\"1268654400\"\n", ""},
  };
  for (const Case& c : cases) {
    Use(RegistryViews::Single, std::string("[HKLM\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n") + c.values);
    InstalledSoftware record;
    ProbeOperatingSystem(Sources(), record);
    EXPECT_EQ(record, (InstalledSoftware{.Publisher = "Microsoft Corporation", .InstallDate = c.installDate})) << c.what;
  }
  Use(RegistryViews::Single);
  InstalledSoftware untouched{.Name = "kept", .ProductCode = "kept"};
  ProbeOperatingSystem(Sources(), untouched);
  EXPECT_EQ(untouched, (InstalledSoftware{.Name = "kept", .ProductCode = "kept"})) << "no key, no change";
}

TEST_F(ProbesTest, CompactDate) {
  const std::pair<std::string, std::string> cases[] = {
      {"2010-03-15 12:00", "20100315"}, {"2010/03/15", "20100315"}, {"20100315", "20100315"},
      {"", ""},                         {"2010-3-5 1:00", "201035 1"}, {"2010031512", "20100315"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(CompactDate(in), out) << in;
}

TEST_F(ProbesTest, AntivirusFromTheViewOfAPlainOpen) {
  UseFixture(RegistryViews::Wow64);
  EXPECT_EQ(ProbeAntivirus(Sources(), collection_), 1);
  EXPECT_EQ(collection_.Items(), (std::vector<InstalledSoftware>{
                                     {.Name = "Quill Rising Antivirus", .Version = "23.00", .InstallDate = "20100315",
                                      .InstallPath = "C:\\Program Files\\Rising\\Rav"}}));
  UseFixture(RegistryViews::Single);
  SoftwareCollection single;
  EXPECT_EQ(ProbeAntivirus(Sources(), single), 1);
  EXPECT_EQ(single.Items(), (std::vector<InstalledSoftware>{
                                {.Name = "\xC8\xF0\xD0\xC7\xC9\xB1\xB6\xBE Quill 64", .Version = "22.0",
                                 .InstallDate = kFixtureDay, .InstallPath = "C:\\Rising\\"}}));
}

TEST_F(ProbesTest, AntivirusWithoutKeyOrName) {
  Use(RegistryViews::Single);
  EXPECT_EQ(ProbeAntivirus(Sources(), collection_), 0);
  Use(RegistryViews::Single, "[HKLM\\SOFTWARE\\rising\\Rav]\n\"version\"=\"1.0\"\n");
  EXPECT_EQ(ProbeAntivirus(Sources(), collection_), 1);
  EXPECT_EQ(collection_.Size(), 0u);
}

TEST_F(ProbesTest, DatabaseServerHomesInEachView) {
  fileVersions_.versions = {{"D:\\app\\oracle\\product\\11.2.0\\dbhome_1\\bin\\oracle.exe", "11.2.0.1.0"},
                            {"C:\\oracle\\product\\10.2.0\\db_1\\bin\\oracle.exe", "10.2.0.4.0"}};
  const InstalledSoftware home11{.Name = "Oracle Database 64bit", .Publisher = "Oracle", .Version = "11.2.0.1.0",
                                 .InstallDate = kFixtureDay, .InstallPath = "D:\\app\\oracle\\product\\11.2.0\\dbhome_1\\"};
  const InstalledSoftware home10{.Name = "Oracle Database 32bit", .Publisher = "Oracle", .Version = "10.2.0.4.0",
                                 .InstallDate = kFixtureDay, .InstallPath = "C:\\oracle\\product\\10.2.0\\db_1\\"};
  UseFixture(RegistryViews::Wow64);
  processes_.names = {"System", "ORACLE.EXE"};
  EXPECT_EQ(ProbeDatabaseServer(Sources(), collection_), 1);
  EXPECT_EQ(collection_.Items(), (std::vector<InstalledSoftware>{home11, home10}));

  UseFixture(RegistryViews::Single);
  SoftwareCollection single;
  EXPECT_EQ(ProbeDatabaseServer(Sources(), single), 1);
  InstalledSoftware home11On32 = home11;
  home11On32.Name = "Oracle Database 32bit";
  EXPECT_EQ(single.Items(), (std::vector<InstalledSoftware>{home11On32}));
}

TEST_F(ProbesTest, DatabaseServerHomeKeysInOrderAndUnreadableVersions) {
  Use(RegistryViews::Single,
      "[HKLM\\SOFTWARE\\Oracle]\n\"ORACLE_HOME\"=\"\"\n"
      "[HKLM\\SOFTWARE\\Oracle\\KEY_Oradb10g_home1]\n\"ORACLE_HOME\"=\"C:\\\\ora10\\\\\"\n"
      "[HKLM\\SOFTWARE\\Oracle\\KEY_Oradb11g_home1]\n\"ORACLE_HOME\"=\"C:\\\\ora11\"\n");
  processes_.available = false;
  EXPECT_EQ(ProbeDatabaseServer(Sources(), collection_), 1);
  EXPECT_EQ(fileVersions_.asked, (std::vector<std::string>{"C:\\ora10\\bin\\oracle.exe"}));
  EXPECT_EQ(collection_.Items(), (std::vector<InstalledSoftware>{{.Name = "Oracle Database 32bit", .Publisher = "Oracle",
                                                                  .InstallDate = kFixtureDay, .InstallPath = "C:\\ora10\\"}}));
}

TEST_F(ProbesTest, DatabaseServerRunningWithoutAHome) {
  struct Case {
    RegistryViews views;
    bool listed;
    std::vector<std::string> running;
    int result;
    std::vector<std::string> names;
  } cases[] = {
      {RegistryViews::Wow64, true, {"smss.exe", "oracle.exe"}, 1, {"Oracle Database 64bit"}},
      {RegistryViews::Single, true, {"Oracle.Exe"}, 1, {"Oracle Database 32bit"}},
      {RegistryViews::Single, true, {"oracle.exe.bak", "xoracle.exe"}, 1, {}},
      {RegistryViews::Single, false, {}, 0, {}},
  };
  for (const Case& c : cases) {
    Use(c.views);
    processes_.available = c.listed;
    processes_.names = c.running;
    SoftwareCollection collection;
    EXPECT_EQ(ProbeDatabaseServer(Sources(), collection), c.result);
    std::vector<std::string> names;
    for (const InstalledSoftware& item : collection.Items()) {
      names.push_back(item.Name);
      EXPECT_EQ(item.Publisher, "Oracle");
    }
    EXPECT_EQ(names, c.names);
  }
}

TEST_F(ProbesTest, HotfixDate) {
  clock_.utcOffsetSeconds = 0;
  const std::pair<std::string, std::string> cases[] = {
      {"3/15/2010", "20100315"},        {"03/05/2010", "20100305"}, {"22/2/2022", "20220222"},
      {"20100315", "20100315"},         {"2010-03-15", "20100315"}, {"01cd7a14548be000", "20120814"},
      {"", ""},                         {"13/13/2010", ""},         {"3/15", ""},
      {"a/b/c", ""},                    {"2010-3", ""},             {"0/1/2010", ""},
      {"01CD7A14548BE000", "20120814"}, {"01cd7a14548be00g", ""},   {"12345/1/2010", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(HotfixDate(in, clock_), out) << in;
}

platform::WmiValue Text(const std::string& text) {
  platform::WmiValue value;
  value.kind = platform::WmiValue::Kind::Text;
  value.text = text;
  return value;
}

TEST_F(ProbesTest, HotfixesAreAppendedAsTheyAre) {
  Use(RegistryViews::Single);
  platform::WmiValue null;
  wmi_.objects = {
      {{Text("PC"), Text("Security Update"), Text("KB2345678"), Text("3/15/2010"), Text("NT AUTHORITY\\SYSTEM")}},
      {{null, Text("Update"), Text("KB1"), Text("22/2/2022"), null}},
      {{null, Text("Update"), Text("KB1"), null, null}},
      {{Text("PC"), Text("Hotfix"), null, Text("3/15/2010"), null}},  // no identifier: skipped
      {{null}},                                                      // short answer: skipped, no overread
  };
  collection_.Add({.Name = "Update for Microsoft Window(KB1)"});
  EXPECT_EQ(ProbeHotfixes(Sources(), collection_), 1);
  EXPECT_EQ(wmi_.askedNamespace, "ROOT\\CIMV2");
  EXPECT_EQ(wmi_.askedQuery, "SELECT * FROM Win32_QuickFixEngineering");
  EXPECT_EQ(wmi_.askedProperties,
            (std::vector<std::string>{"CSName", "Description", "HotFixID", "InstalledOn", "InstalledBy"}));
  const auto hotfix = [](const char* name, const char* date) {
    return InstalledSoftware{.Name = name, .Publisher = "Microsoft", .InstallDate = date, .UpdateFlag = "1"};
  };
  EXPECT_EQ(collection_.Items(), (std::vector<InstalledSoftware>{
                                     {.Name = "Update for Microsoft Window(KB1)", .UpdateFlag = "1"},
                                     hotfix("Security Update for Microsoft Window(KB2345678)", "20100315"),
                                     hotfix("Update for Microsoft Window(KB1)", "20220222"),
                                     hotfix("Update for Microsoft Window(KB1)", "")}));
  wmi_.available = false;
  EXPECT_EQ(ProbeHotfixes(Sources(), collection_), 0);
  EXPECT_EQ(collection_.Size(), 4u);
}

std::vector<std::string> Names(const SoftwareCollection& collection) {
  std::vector<std::string> names;
  for (const InstalledSoftware& item : collection.Items()) names.push_back(item.Name);
  return names;
}

TEST_F(ProbesTest, AllSourcesRunInTheDriversOrder) {
  UseFixture(RegistryViews::Wow64);
  wmi_.objects = {{{Text("PC"), Text("Update"), Text("KB9"), Text("1/2/2020"), Text("")}}};
  RunSoftwareSources(Sources(), 4, collection_);
  EXPECT_EQ(wmi_.calls, 0) << "updates are listed only when the OS generation code is above 4";
  const std::vector<std::string> wow64 = {
      "Quill Viewer ", "Quill Notes", "QUILL NOTES", "Quill \xB0\xEC\xB9\xAB\xCC\xD7\xBC\xFE", "Quill Editor",
      "Quill Security Update (KB2345678)", "Quill WebKBase", "Quill No Date", "Quill Long Name " + std::string(584, 'x'),
      "Quill Emb", "Quill Editor Addon", "Quill Editor Patch 1", "Quill O'Brien's Tool", "Quill Shared Runtime",
      "{QUILL-0001-QUIET}",                                        // Uninstall, native view
      "Quill Legacy Reader",                                       // Uninstall, 32-bit view
      "Quill Installer Text",                                      // HKCR Installer\Products
      "Quill User Tool",                                           // HKCU Installer
      "Quill Per-User App",                                        // HKCU Uninstall
      "Quill Rising Antivirus",                                    // antivirus
      "Oracle Database 64bit", "Oracle Database 32bit",            // database server
      "Quill System Agent",                                        // UserData S-1-5-18
  };
  EXPECT_EQ(Names(collection_), wow64);

  SoftwareCollection withUpdates;
  RunSoftwareSources(Sources(), 5, withUpdates);
  std::vector<std::string> expected = wow64;
  expected.push_back("Update for Microsoft Window(KB9)");
  EXPECT_EQ(Names(withUpdates), expected);

  UseFixture(RegistryViews::Single);
  SoftwareCollection single;
  RunSoftwareSources(Sources(), 0, single);
  std::vector<std::string> singleNames(wow64.begin(), wow64.begin() + 15);
  for (const char* name : {"Quill Installer Text", "Quill User Tool", "Quill Per-User App",
                           "\xC8\xF0\xD0\xC7\xC9\xB1\xB6\xBE Quill 64", "Oracle Database 32bit", "Quill System Agent 64"}) {
    singleNames.push_back(name);
  }
  EXPECT_EQ(Names(single), singleNames);
}

}  // namespace
}  // namespace quill::software
