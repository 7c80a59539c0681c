#include "collector/analysis/software_analyzer.h"

#include <cstdio>

#include "platform/lead_bytes.h"
#include "collector/store/sqlite_owners.h"
#include "collector/store/work_db.h"

namespace quill::analysis {
namespace {

using store::FormatSql;
using store::QueryWorkDb;
using store::SqlText;
using store::TableResult;
using store::WorkDbUsable;

}  // namespace

// The analysis writes keep their result codes out of the store's status, which records the accessors'
// writes; they report failure through their return values instead.

bool SoftwareAnalyzer::LoadKeywords() {
  entries_.clear();
  matcher_ = IndexedMatcher();
  if (!WorkDbUsable()) return false;
  TableResult table =
      QueryWorkDb("select Code,KeyWord,Remark from ST_Software where KeyWord <> '' and KeyWord is not NULL");
  for (int r = 0; r < table.Rows(); ++r) {
    std::string rule = BuildRuleText(table.Cell(r, 1), table.Cell(r, 2));
    if (!rule.empty()) entries_.push_back(ParseRuleText(table.Cell(r, 0), rule));
  }
  // The code page is asked once per load: matching then needs no system calls.
  matcher_ = IndexedMatcher(entries_, platform::SystemLeadBytes());
  return table.Rows() > 0;
}

std::string SoftwareAnalyzer::Match(std::string_view name, std::string_view version) {
  return matcher_.Match(name, version);
}

bool SoftwareAnalyzer::DeleteComputerAnalysis(const std::string& computerKey) {
  if (!WorkDbUsable()) return false;
  SqlText sql = FormatSql("DELETE FROM ST_Units_SoftwareAnalysis Where PK_Units_PC='%q'", computerKey.c_str());
  if (store::ExecUnrecorded(sql.get()) == SQLITE_OK) return true;
  std::printf("exec database failed %s\n", sqlite3_errmsg(store::WorkDb()));
  std::fflush(stdout);
  return false;
}

bool SoftwareAnalyzer::RecordAnalysis() {
  if (!WorkDbUsable()) return false;
  const AnalysisRecord& r = pending_;
  if (HasAnalysisForCatalogKey(r.ComputerKey, r.CatalogKey)) return true;

  // The same catalog product and version may stand under several keys; one row for it is enough.
  SqlText catalogSql =
      FormatSql("select PK_Software,Name,VersionName from ST_Software where PK_Software = '%q'", r.CatalogKey.c_str());
  TableResult catalog = QueryWorkDb(catalogSql.get());
  const std::string name = catalog.Cell(0, 1);
  const std::string versionName = catalog.Cell(0, 2);
  SqlText joinedSql = FormatSql(
      "select T1.PK_Software,T2.Name,T2.VersionName from ST_Units_SoftwareAnalysis T1,ST_Software T2 where "
      "T1.PK_Software=T2.PK_Software and PK_Units_PC='%q'",
      r.ComputerKey.c_str());
  TableResult joined = QueryWorkDb(joinedSql.get());
  for (int row = 0; row < joined.Rows(); ++row) {
    if (joined.Cell(row, 1) == name && joined.Cell(row, 2) == versionName) return true;
  }

  pending_.Key = keys_.Next();
  SqlText insert = FormatSql(
      "INSERT INTO ST_Units_SoftwareAnalysis\t(PK_Units_SoftwareAnalysis, PK_Units, PK_Units_PC,PK_Software,"
      "ActuralSoftware, Remark,ModifiedTime,Modifier,Creator)\tVALUES ('%q','%q','%q','%q','%q','%q','%q','%q','%q')",
      r.Key.c_str(), r.UnitKey.c_str(), r.ComputerKey.c_str(), r.CatalogKey.c_str(), r.GrabbedName.c_str(),
      r.Remark.c_str(), r.InstallDate.c_str(), r.InstallPath.c_str(), r.GrabbedVersion.c_str());
  return store::ExecUnrecorded(insert.get()) == SQLITE_OK;
}

std::string SoftwareAnalyzer::AnalysisExportText() {
  std::string text;
  if (!WorkDbUsable()) return text;
  TableResult table =
      QueryWorkDb("select PK_Software,ModifiedTime,ActuralSoftware,\t\tCreator,Remark from ST_Units_SoftwareAnalysis");
  for (int r = 0; r < table.Rows(); ++r) {
    if (!text.empty()) text += '$';
    for (int c = 0; c < 5; ++c) {
      if (c) text += '^';
      text += table.Cell(r, c);
    }
  }
  return text;
}

bool SoftwareAnalyzer::HasAnalysisForCatalogKey(const std::string& computerKey, const std::string& catalogKey) {
  if (!WorkDbUsable()) return false;
  SqlText sql =
      FormatSql("select PK_Software from ST_Units_SoftwareAnalysis where PK_Units_PC='%q' and PK_Software='%q'",
                computerKey.c_str(), catalogKey.c_str());
  return QueryWorkDb(sql.get()).Rows() > 0;
}

bool SoftwareAnalyzer::HasAnalysisForGrabbedName(const std::string& computerKey, const std::string& grabbedName) {
  if (!WorkDbUsable()) return false;
  SqlText sql =
      FormatSql("select PK_Software from ST_Units_SoftwareAnalysis where PK_Units_PC='%q' and ActuralSoftware='%q'",
                computerKey.c_str(), grabbedName.c_str());
  return QueryWorkDb(sql.get()).Rows() > 0;
}

}  // namespace quill::analysis
