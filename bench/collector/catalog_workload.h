#pragma once
// A deterministic catalog and a computer's installed products for the cycle and start-up benchmarks. Words
// have the lengths of real catalog keywords (ASCII product words, GBK words of two to four characters); the
// catalog rows carry descriptive texts of about 1 KB, so that 20,000 rows make a file of about 20 MB. Part of the products are named with the words of some rule, so that a few hundred
// of 500 match.
#include <sqlite3.h>

#include <random>
#include <string>
#include <vector>

#include "platform/memory_registry.h"

namespace quill::bench {

// The catalog both benchmarks use: 20,000 keyword rules, descriptive texts that make a file of about 20 MB.
inline constexpr int kCatalogRules = 20000;
inline constexpr std::size_t kCatalogDescriptionBytes = 680;

// One row of ST_Software; every column not named here is filled with descriptive text.
struct CatalogRow {
  std::string key;  // PK_Software and Code: the matcher answers the Code, the analysis looks it up as the key
  std::string name;
  std::string versionName;
  std::string keyWord;
  std::string remark;  // joined to the rule when not empty
};

// An Uninstall entry.
struct Product {
  std::string subkey;
  std::string name;
  std::string version;
  std::string publisher;
  std::string installDate;
  std::string installLocation;
  std::string uninstallString;
  bool nativeView;  // the 64-bit view's Uninstall key, else the redirected 32-bit one
};

class CatalogWorkload {
 public:
  CatalogWorkload(int rules, int products);

  const std::vector<CatalogRow>& Catalog() const { return catalog_; }
  const std::vector<Product>& Products() const { return products_; }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int percent) { return Between(1, 100) <= percent; }
  const std::string& Pick(const std::vector<std::string>& words);
  std::string AsciiWord();
  std::string GbkWord();
  const std::string& AnyWord();
  std::string Version();
  CatalogRow MakeRow(int index);
  Product MakeProduct(int index);

  std::mt19937 random_;
  std::vector<std::string> asciiWords_;
  std::vector<std::string> gbkWords_;
  std::vector<std::string> otherWords_;  // words of product names that no rule was made from
  std::vector<CatalogRow> catalog_;
  std::vector<Product> products_;
};

// Inserts the rows into ST_Software of `connection` in one transaction, the descriptive columns filled with
// `descriptionBytes` bytes of text per row on average. False when a statement failed.
bool InsertCatalog(sqlite3* connection, const std::vector<CatalogRow>& rows, std::size_t descriptionBytes);

// Makes a new plain store at `path` (the seven tables, as the catalog tool's create-store does), puts the rows
// into its catalog and encrypts it in place into the delivered format. Returns the file's size in bytes, -1 on
// failure.
long long WriteEncryptedCatalog(const std::string& path, const std::vector<CatalogRow>& rows,
                                std::size_t descriptionBytes);

// Writes the products as Uninstall entries of a 64-bit machine seen by a 32-bit program, and the operating
// system's key.
void AddProducts(platform::MemoryRegistry& registry, const std::vector<Product>& products);

}  // namespace quill::bench
