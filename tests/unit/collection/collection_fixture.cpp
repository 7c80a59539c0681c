#include "collection_fixture.h"

#include <sqlite3.h>

#include <cstdio>

#include "collector/store/schema.h"
#include "collector/store/sqlite_owners.h"
#include "collector/store/work_db.h"
#include "tests/support/store_rows.h"

namespace quill::collection::testing {
namespace {

using Rows = quill::testing::WorkDbRows;
using quill::testing::ReadWorkDbRows;

void Exec(const store::SqlText& sql) {
  ASSERT_TRUE(sql);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(store::WorkDb(), sql.get(), nullptr, nullptr, &error), SQLITE_OK)
      << sql.get() << ": " << (error ? error : "");
  sqlite3_free(error);
}

std::string ByteText(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

const char* ProductPath(ProductSource source) {
  switch (source) {
    case ProductSource::Uninstall64:
      return "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
    case ProductSource::Uninstall32:
      return "SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
    case ProductSource::UserInstaller:
      return "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Installer";
  }
  return "";
}

constexpr char kOperatingSystemPath[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";

platform::WmiValue WmiText(const std::string& text) {
  platform::WmiValue value;
  value.kind = platform::WmiValue::Kind::Text;
  value.text = text;
  return value;
}

platform::RegistryValue TextValue(const std::string& text) {
  return platform::RegistryValue{platform::kRegSz, text + '\0'};
}

}  // namespace

platform::Guid CollectSoftwareTest::NextGuid() {
  platform::Guid guid;
  const auto n = static_cast<std::uint32_t>(guids_.size() + 1);
  guid.data1 = 0xA1B2C300u + n;
  guid.data2 = 0xD4E5;
  guid.data3 = static_cast<std::uint16_t>(0xF600 + n);
  for (int i = 0; i < 8; ++i) guid.data4[i] = static_cast<std::uint8_t>(0x9A + i * 16 + n);
  char text[64];
  std::snprintf(text, sizeof text, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                static_cast<unsigned>(guid.data1), static_cast<unsigned>(guid.data2), static_cast<unsigned>(guid.data3),
                guid.data4[0], guid.data4[1], guid.data4[2], guid.data4[3], guid.data4[4], guid.data4[5], guid.data4[6],
                guid.data4[7]);
  guids_.push_back(text);
  return guid;
}

platform::WmiStatus WmiByClass::Query(const std::string& wmiNamespace, const std::string& query,
                                      const std::vector<std::string>& properties,
                                      std::vector<platform::WmiObject>& results) {
  asked.push_back({wmiNamespace, query, properties});
  if (!available) return platform::WmiStatus{platform::kWmiUnavailable};
  results.clear();
  for (const auto& [className, objects] : answers) {
    if (query.find(className) != std::string::npos) results = objects;
  }
  return platform::WmiStatus{};
}

void PrintTo(const SleepCall& call, std::ostream* out) {
  *out << "{" << call.milliseconds << " ms with " << call.storedRows << " rows}";
}

void PrintTo(const AnalysisRow& row, std::ostream* out) {
  *out << "{" << ByteText(row.PK_Units_SoftwareAnalysis) << " | " << ByteText(row.PK_Units) << " | "
       << ByteText(row.PK_Units_PC) << " | " << ByteText(row.PK_Software) << " | " << ByteText(row.ActuralSoftware)
       << " | " << ByteText(row.Remark) << " | " << ByteText(row.ModifiedTime) << " | " << ByteText(row.Modifier)
       << " | " << ByteText(row.Creator) << "}";
}

void CollectSoftwareTest::SetUp() {
  clock_.onSleep = [this](unsigned milliseconds) {
    store::TableResult table = store::QueryTable(store::WorkDb(), "select count(*) from ST_Units_SoftwareCheck");
    sleeps_.push_back({milliseconds, table.Rows() == 1 ? std::stoi(table.Cell(0, 0)) : -1});
  };
  system_.nextGuid = [this] { return NextGuid(); };
  system_.wow64 = true;
  ASSERT_EQ(store::OpenWorkDb(), SQLITE_OK);
  ASSERT_TRUE(store::CreateSchema(store::WorkDb()));
}

void CollectSoftwareTest::TearDown() { store::CloseWorkDb(); }

software::SoftwareSources CollectSoftwareTest::Sources() {
  return {registry_, wmi_, processes_, fileVersions_, clock_, debug_, /*underWow64=*/true};
}

int CollectSoftwareTest::Run(const std::string& computerKey, const std::string& unitKey,
                             const software::CollectOptions& options) {
  return software::CollectSoftware(Sources(), system_, notifier_, computerKey, unitKey, options);
}

void CollectSoftwareTest::ResetCase() {
  for (const store::TableDefinition& table : store::StoreTables()) {
    Exec(store::FormatSql("delete from %s", table.name));
  }
  for (ProductSource source : {ProductSource::Uninstall64, ProductSource::Uninstall32}) {
    registry_.DeleteKey(platform::RegistryRoot::LocalMachine, ProductPath(source));
  }
  registry_.DeleteKey(platform::RegistryRoot::CurrentUser, ProductPath(ProductSource::UserInstaller));
  registry_.DeleteKey(platform::RegistryRoot::LocalMachine, kOperatingSystemPath);
  sleeps_.clear();
  notifier_.messages.clear();
  wmi_ = WmiByClass{};
}

void CollectSoftwareTest::AddProduct(ProductSource source, const std::string& subkey, const std::string& name,
                                     const std::string& version,
                                     const std::vector<std::pair<std::string, std::string>>& more) {
  const bool uninstall = source != ProductSource::UserInstaller;
  const platform::RegistryRoot root =
      uninstall ? platform::RegistryRoot::LocalMachine : platform::RegistryRoot::CurrentUser;
  const std::string path = std::string(ProductPath(source)) + "\\" + subkey;
  const std::int64_t time = quill::testing::kFixtureTime;
  registry_.SetValue(root, path, uninstall ? "DisplayName" : "ProductName", TextValue(name), time);
  registry_.SetValue(root, path, uninstall ? "DisplayVersion" : "Version", TextValue(version), time);
  for (const auto& [valueName, text] : more) registry_.SetValue(root, path, valueName, TextValue(text), time);
}

void CollectSoftwareTest::SetOperatingSystem(const std::string& productName, const std::string& productId) {
  const std::string path = kOperatingSystemPath;
  const auto root = platform::RegistryRoot::LocalMachine;
  const std::int64_t time = quill::testing::kFixtureTime;
  registry_.SetValue(root, path, "ProductName", TextValue(productName), time);
  registry_.SetValue(root, path, "CurrentVersion", TextValue("6.1"), time);
  registry_.SetValue(root, path, "PathName", TextValue("C:\\Windows"), time);
  // 2010-03-15 12:00:00 UTC
  registry_.SetValue(root, path, "InstallDate",
                     platform::RegistryValue{platform::kRegDword, {'\x40', '\x21', '\x9e', '\x4b'}}, time);
  if (!productId.empty()) registry_.SetValue(root, path, "ProductId", TextValue(productId), time);
}

void CollectSoftwareTest::SetWmiSerial(const std::string& serial) {
  wmi_.answers["Win32_OperatingSystem"] = {platform::WmiObject{{WmiText(serial)}}};
}

void CollectSoftwareTest::SetHotfixes(const std::vector<std::pair<std::string, std::string>>& updates) {
  std::vector<platform::WmiObject>& objects = wmi_.answers["Win32_QuickFixEngineering"];
  for (const auto& [description, id] : updates) {
    // CSName, Description, HotFixID, InstalledOn, InstalledBy
    objects.push_back({{WmiText("PC"), WmiText(description), WmiText(id), WmiText("1/2/2020"), WmiText("")}});
  }
}

void AddCatalogRow(const std::string& key, const std::string& code, const char* keyWord, const std::string& name,
                   const std::string& versionName) {
  Exec(store::FormatSql(
      "INSERT INTO ST_Software (PK_Software,Code,Name,VersionName,KeyWord) VALUES ('%q','%q','%q','%q',%Q)",
      key.c_str(), code.c_str(), name.c_str(), versionName.c_str(), keyWord));
}

void SeedSoftwareRow(const std::string& key, const std::string& unitKey, const std::string& computerKey,
                     const std::string& name) {
  Exec(store::FormatSql(
      "INSERT INTO ST_Units_SoftwareCheck VALUES ('%q','%q','%q','%q','1.0','20200101','C:\\Old\\','','','Old','','')",
      key.c_str(), unitKey.c_str(), computerKey.c_str(), name.c_str()));
}

void SeedAnalysisRow(const std::string& key, const std::string& unitKey, const std::string& computerKey,
                     const std::string& catalogKey, const std::string& name) {
  Exec(store::FormatSql(
      "INSERT INTO ST_Units_SoftwareAnalysis VALUES ('%q','%q','%q','%q','%q','','20200101','C:\\Old\\','1.0')",
      key.c_str(), unitKey.c_str(), computerKey.c_str(), catalogKey.c_str(), name.c_str()));
}

std::vector<store::SoftwareCheckRecord> SoftwareRows(const std::string& computerKey) {
  store::SqlText sql = store::FormatSql(
      "select PK_Units_SoftwareCheck,PK_Units,PK_Units_PC,GrabName,GrabVersion,InstallationTime,InstallationPath,"
      "Remark,ModifiedTime,Modifier,CrearonTime,Creator from ST_Units_SoftwareCheck where PK_Units_PC='%q' "
      "order by rowid",
      computerKey.c_str());
  std::vector<store::SoftwareCheckRecord> records;
  for (const auto& r : ReadWorkDbRows(sql.get())) {
    records.push_back(
        {r.at(0), r.at(1), r.at(2), r.at(3), r.at(4), r.at(5), r.at(6), r.at(7), r.at(8), r.at(9), r.at(10), r.at(11)});
  }
  return records;
}

std::vector<AnalysisRow> AnalysisRows(const std::string& computerKey) {
  store::SqlText sql = store::FormatSql(
      "select PK_Units_SoftwareAnalysis,PK_Units,PK_Units_PC,PK_Software,ActuralSoftware,Remark,ModifiedTime,"
      "Modifier,Creator from ST_Units_SoftwareAnalysis where PK_Units_PC='%q' order by rowid",
      computerKey.c_str());
  std::vector<AnalysisRow> rows;
  for (const auto& r : ReadWorkDbRows(sql.get())) {
    rows.push_back({r.at(0), r.at(1), r.at(2), r.at(3), r.at(4), r.at(5), r.at(6), r.at(7), r.at(8)});
  }
  return rows;
}

std::vector<std::string> StoredNames(const std::string& computerKey) {
  std::vector<std::string> names;
  for (const store::SoftwareCheckRecord& row : SoftwareRows(computerKey)) names.push_back(row.GrabName);
  return names;
}

int CountRows(const std::string& table) {
  Rows rows = ReadWorkDbRows("select count(*) from " + table);
  return rows.size() == 1 ? std::stoi(rows[0][0]) : -1;
}

}  // namespace quill::collection::testing

namespace quill::store {

void PrintTo(const SoftwareCheckRecord& row, std::ostream* out) {
  using collection::testing::ByteText;
  *out << "{";
  for (const std::string* field : {&row.PK_Units_SoftwareCheck, &row.PK_Units, &row.PK_Units_PC, &row.GrabName,
                                   &row.GrabVersion, &row.InstallationTime, &row.InstallationPath, &row.Remark,
                                   &row.ModifiedTime, &row.Modifier, &row.CrearonTime, &row.Creator}) {
    *out << ByteText(*field) << (field == &row.Creator ? "}" : " | ");
  }
}

}  // namespace quill::store
