#pragma once
// Names of catalog software by their PK_Software code, read once at start from a plain catalog file (table
// ST_Software, as quillctl create-store makes it). The file keeps its texts in GBK; uploads carry UTF-8, so
// codes and names are held here in UTF-8.
#include <optional>
#include <string>
#include <unordered_map>

namespace quill::server {

struct CatalogName {
  std::string name;
  std::string versionName;
};

class CatalogNames {
 public:
  // No catalog: every lookup finds nothing.
  CatalogNames() = default;

  // Opens the file read-only and reads every row; nothing on failure, with the reason in `error`.
  static std::optional<CatalogNames> Load(const std::string& path, std::string& error);

  // Null when the code is not in the catalog.
  const CatalogName* Find(const std::string& pkSoftware) const;
  size_t Size() const { return names_.size(); }
  // True for a catalog read from a file, also an empty one.
  bool Loaded() const { return loaded_; }

 private:
  std::unordered_map<std::string, CatalogName> names_;
  bool loaded_ = false;
};

}  // namespace quill::server
