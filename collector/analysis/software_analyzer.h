#pragma once
// The analysis object: the catalog's keyword rules loaded from ST_Software, matching of found software
// against them, and the rows of ST_Units_SoftwareAnalysis for the inspected computer. Works on the store's
// working database and does nothing while the store's status records an error.
#include <string>
#include <string_view>
#include <vector>

#include "collector/analysis/analysis_key.h"
#include "collector/analysis/indexed_matcher.h"
#include "collector/analysis/keyword_rule.h"

namespace quill::analysis {

// The analysis row about to be recorded; the collection fills every field but Key, which RecordAnalysis makes.
struct AnalysisRecord {
  std::string Key;             // PK_Units_SoftwareAnalysis
  std::string UnitKey;         // PK_Units
  std::string ComputerKey;     // PK_Units_PC
  std::string CatalogKey;      // PK_Software: the Code the matcher returned
  std::string GrabbedName;     // ActuralSoftware
  std::string Remark;          // Remark: the item's product code
  std::string InstallDate;     // ModifiedTime
  std::string InstallPath;     // Modifier
  std::string GrabbedVersion;  // Creator
};

class SoftwareAnalyzer {
 public:
  // The clock gives the time part of new row keys.
  explicit SoftwareAnalyzer(platform::Clock& clock) : keys_(clock) {}

  // Replaces the rules with those of every catalog row with a keyword, in the order the query returns them.
  // True when the query returned at least one row; false also when the store has recorded an error.
  bool LoadKeywords();
  const std::vector<CatalogKeywordEntry>& Entries() const { return entries_; }

  // Code of the last rule that accepts name + "$" + version; "" when none does or the name is empty.
  std::string Match(std::string_view name, std::string_view version);

  // Removes the computer's analysis rows. A failure is reported on standard output; false then.
  bool DeleteComputerAnalysis(const std::string& computerKey);

  AnalysisRecord& Pending() { return pending_; }
  const AnalysisRecord& Pending() const { return pending_; }
  // Inserts the pending record under a new key unless the computer already has a row for its catalog key or
  // for a catalog row of the same Name and VersionName. True when the row is there afterwards (inserted or
  // already present); false when the store had recorded an error or the insert failed.
  bool RecordAnalysis();

  // Every analysis row as PK_Software^ModifiedTime^ActuralSoftware^Creator^Remark, rows joined by "$".
  std::string AnalysisExportText();

  bool HasAnalysisForCatalogKey(const std::string& computerKey, const std::string& catalogKey);
  bool HasAnalysisForGrabbedName(const std::string& computerKey, const std::string& grabbedName);

 private:
  std::vector<CatalogKeywordEntry> entries_;
  IndexedMatcher matcher_;
  AnalysisRecord pending_;
  AnalysisKeyMaker keys_;
};

}  // namespace quill::analysis
