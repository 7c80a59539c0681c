#include "bench/collector/catalog_workload.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "collector/store/file_codec.h"
#include "collector/store/schema.h"
#include "collector/store/sqlite_owners.h"

namespace quill::bench {
namespace {

constexpr char kUninstallNative[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
constexpr char kUninstall32[] = "SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
constexpr char kOperatingSystem[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
constexpr std::int64_t kKeyTime = 1577880000;  // 2020-01-01 12:00:00 UTC

platform::RegistryValue Text(const std::string& text) { return {platform::kRegSz, text + '\0'}; }

struct StatementFinalize {
  void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalize>;

}  // namespace

CatalogWorkload::CatalogWorkload(int rules, int products) : random_(20240611) {
  for (int i = 0; i < 12000; ++i) asciiWords_.push_back(AsciiWord());
  for (int i = 0; i < 6000; ++i) gbkWords_.push_back(GbkWord());
  for (int i = 0; i < 3000; ++i) otherWords_.push_back(Chance(70) ? AsciiWord() : GbkWord());
  for (int i = 0; i < rules; ++i) catalog_.push_back(MakeRow(i));
  for (int i = 0; i < products; ++i) products_.push_back(MakeProduct(i));
}

const std::string& CatalogWorkload::Pick(const std::vector<std::string>& words) {
  return words[Between(0, static_cast<int>(words.size()) - 1)];
}

std::string CatalogWorkload::AsciiWord() {
  std::string word(1, static_cast<char>('A' + Between(0, 25)));
  for (int n = Between(2, 9); n > 0; --n) word += static_cast<char>('a' + Between(0, 25));
  return word;
}

// Two to four GB2312 characters (lead 0xB0..0xF7, trail 0xA1..0xFE).
std::string CatalogWorkload::GbkWord() {
  std::string word;
  for (int n = Between(2, 4); n > 0; --n) {
    word += static_cast<char>(Between(0xB0, 0xF7));
    word += static_cast<char>(Between(0xA1, 0xFE));
  }
  return word;
}

const std::string& CatalogWorkload::AnyWord() { return Chance(70) ? Pick(asciiWords_) : Pick(gbkWords_); }

std::string CatalogWorkload::Version() {
  return std::to_string(Between(1, 16)) + "." + std::to_string(Between(0, 9)) + "." + std::to_string(Between(0, 9999));
}

// Mostly required words, sometimes a version prefix, alternative words ("#") and excluded words ("^"); now
// and then an excluded word in Remark, which the rule takes in as well.
CatalogRow CatalogWorkload::MakeRow(int index) {
  char key[40];
  std::snprintf(key, sizeof key, "SW%08X-%04X-%06d", static_cast<unsigned>(random_()), Between(0, 0xFFFF), index);
  CatalogRow row;
  row.key = key;
  auto add = [&](const std::string& token) {
    if (!row.keyWord.empty()) row.keyWord += ';';
    row.keyWord += token;
  };
  if (Chance(85)) {
    for (int n = Between(1, 3); n > 0; --n) add(AnyWord());
    if (Chance(10)) add("$" + std::to_string(Between(1, 16)) + ".");
  }
  if (row.keyWord.empty() || Chance(10)) {
    for (int n = Between(1, 2); n > 0; --n) add("#" + AnyWord());
  }
  if (Chance(20)) add("^" + AnyWord());
  if (Chance(5)) row.remark = "^" + AnyWord();
  row.name = row.keyWord.substr(0, row.keyWord.find(';'));
  if (row.name[0] == '#') row.name.erase(0, 1);
  row.versionName = Version();
  return row;
}

// Half of the products carry the words of a rule, the rest only words that no rule was made from (which may
// still hold a rule word by chance, as real names do); a few are updates, which the collection skips.
Product CatalogWorkload::MakeProduct(int index) {
  Product product;
  auto add = [&](const std::string& word) {
    if (!product.name.empty()) product.name += ' ';
    product.name += word;
  };
  if (Chance(50)) {
    const std::string& rule = catalog_[Between(0, static_cast<int>(catalog_.size()) - 1)].keyWord;
    std::vector<std::string> required, alternative;
    for (std::size_t start = 0; start <= rule.size();) {
      std::size_t end = rule.find(';', start);
      if (end == std::string::npos) end = rule.size();
      const std::string token = rule.substr(start, end - start);
      if (!token.empty() && token[0] == '#') alternative.push_back(token.substr(1));
      if (!token.empty() && token[0] != '#' && token[0] != '^' && token[0] != '$') required.push_back(token);
      start = end + 1;
    }
    for (const std::string& word : required.empty() ? alternative : required) add(word);
  }
  for (int n = Between(1, 3); n > 0; --n) add(Pick(otherWords_));
  if (Chance(3)) add("(KB" + std::to_string(Between(2000000, 4999999)) + ")");
  product.version = Version();
  product.publisher = Chance(60) ? Pick(asciiWords_) + " Corporation" : Pick(gbkWords_) + "\xD3\xD0\xCF\xDE\xB9\xAB\xCB\xBE";
  product.installDate = "20" + std::to_string(10 + Between(0, 13)) + "0" + std::to_string(Between(1, 9)) +
                        std::to_string(Between(10, 28));
  product.installLocation = "C:\\Program Files\\" + product.name + "\\";
  product.uninstallString = "\"" + product.installLocation + "uninst.exe\"";
  char subkey[48];
  if (Chance(40)) {
    std::snprintf(subkey, sizeof subkey, "{%08X-%04X-4%03X-A%03X-%012d}", static_cast<unsigned>(random_()),
                  Between(0, 0xFFFF), Between(0, 0xFFF), Between(0, 0xFFF), index);
  } else {
    std::snprintf(subkey, sizeof subkey, "Product%04d", index);
  }
  product.subkey = subkey;
  product.nativeView = Chance(60);
  return product;
}

bool InsertCatalog(sqlite3* connection, const std::vector<CatalogRow>& rows, std::size_t descriptionBytes) {
  // A pool of GBK and ASCII text; each row takes its description from a different place in it.
  std::mt19937 random(7);
  std::string pool;
  while (pool.size() < descriptionBytes * 4) {
    if (random() % 3 == 0) {
      pool += "Version ";
      pool += std::to_string(random() % 100);
      pool += " supports Windows 7 and later. ";
    } else {
      for (int n = 0; n < 12; ++n) {
        pool += static_cast<char>(0xB0 + random() % 0x48);
        pool += static_cast<char>(0xA1 + random() % 0x5E);
      }
      pool += "\xA1\xA3";  // 。
    }
  }
  if (sqlite3_exec(connection, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(connection,
                         "INSERT INTO ST_Software VALUES (?1,?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,"
                         "?16,?17,?18,?19,?20,?21,?22,?23)",
                         -1, &raw, nullptr) != SQLITE_OK) {
    return false;
  }
  Statement insert(raw);
  bool ok = true;
  for (std::size_t i = 0; i < rows.size() && ok; ++i) {
    const CatalogRow& row = rows[i];
    // Half to one and a half times the mean length, as real descriptions vary.
    const std::size_t length = descriptionBytes / 2 + (i * 7919) % (descriptionBytes + 1);
    const std::string description = pool.substr((i * 104729) % (pool.size() - 2 * descriptionBytes), length);
    const std::string texts[] = {row.key,
                                 row.name,
                                 row.versionName,
                                 row.name + " " + row.versionName,    // ProductName
                                 row.name,                            // SeriesName
                                 i % 5 ? "Application" : "Utility",   // SoftwareType
                                 i % 2 ? "x86" : "x64",               // SystemArchitecture
                                 ".NET Framework 4.0",                // DepEnvironment
                                 description,                         // Introduction
                                 "Memory 2 GB, disk 500 MB",          // OperatingParameters
                                 "Windows 7/8/10",                    // Platforms
                                 "Vendor " + std::to_string(i % 997),  // Manufacturers
                                 "2019-06-01",                        // ReleaseTime
                                 std::to_string(i % 4),               // SoftwareLevel
                                 row.keyWord,
                                 i % 3 ? "0" : "1",  // IsLastVersion
                                 i % 7 ? "0" : "1",  // IsWhiteList
                                 i % 2 ? "0" : "1",  // IsChina
                                 row.remark,
                                 "2020-01-01 12:00:00",  // ModifiedTime
                                 "catalog",              // Modifier
                                 "2019-06-01 08:00:00",  // CrearonTime
                                 "catalog"};             // Creator
    for (int p = 0; p < 23; ++p) {
      ok = ok && sqlite3_bind_text(insert.get(), p + 1, texts[p].c_str(), static_cast<int>(texts[p].size()),
                                   SQLITE_TRANSIENT) == SQLITE_OK;
    }
    ok = ok && sqlite3_step(insert.get()) == SQLITE_DONE && sqlite3_reset(insert.get()) == SQLITE_OK;
  }
  insert.reset();
  return sqlite3_exec(connection, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
}

long long WriteEncryptedCatalog(const std::string& path, const std::vector<CatalogRow>& rows,
                                std::size_t descriptionBytes) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  store::SqliteConnection file(raw);
  if (opened != SQLITE_OK || !store::CreateSchema(file.get()) || !InsertCatalog(file.get(), rows, descriptionBytes)) {
    return -1;
  }
  file.reset();
  if (!store::EncodeInPlace(path)) return -1;
  const auto size = std::filesystem::file_size(path, ignored);
  return ignored ? -1 : static_cast<long long>(size);
}

void AddProducts(platform::MemoryRegistry& registry, const std::vector<Product>& products) {
  const auto machine = platform::RegistryRoot::LocalMachine;
  registry.SetValue(machine, kOperatingSystem, "ProductName", Text("Windows 7 Professional"), kKeyTime);
  registry.SetValue(machine, kOperatingSystem, "CurrentVersion", Text("6.1"), kKeyTime);
  registry.SetValue(machine, kOperatingSystem, "PathName", Text("C:\\Windows"), kKeyTime);
  registry.SetValue(machine, kOperatingSystem, "ProductId", Text("00371-OEM-8992671-00524"), kKeyTime);
  for (const Product& product : products) {
    const std::string path = (product.nativeView ? kUninstallNative : kUninstall32) + product.subkey;
    registry.SetValue(machine, path, "DisplayName", Text(product.name), kKeyTime);
    registry.SetValue(machine, path, "DisplayVersion", Text(product.version), kKeyTime);
    registry.SetValue(machine, path, "Publisher", Text(product.publisher), kKeyTime);
    registry.SetValue(machine, path, "InstallDate", Text(product.installDate), kKeyTime);
    registry.SetValue(machine, path, "InstallLocation", Text(product.installLocation), kKeyTime);
    registry.SetValue(machine, path, "UninstallString", Text(product.uninstallString), kKeyTime);
  }
}

}  // namespace quill::bench
