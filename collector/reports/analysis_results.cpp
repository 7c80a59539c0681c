#include "collector/reports/analysis_results.h"

#include <array>
#include <utility>

#include "collector/store/sqlite_owners.h"
#include "collector/store/work_db.h"

namespace quill::reports {
namespace {

using Field = std::string AnalysisResultRow::*;
using R = AnalysisResultRow;

// The row's fields in the order of the statement's columns.
constexpr std::array<Field, 27> kColumns = {
    &R::PK_Units_SoftwareAnalysis, &R::Remark,        &R::PK_Software,   &R::ActuralSoftware, &R::Code,
    &R::Name,                      &R::VersionName,   &R::ProductName,   &R::SeriesName,      &R::SoftwareType,
    &R::SystemArchitecture,        &R::DepEnvironment, &R::Introduction, &R::OperatingParameters,
    &R::Platforms,                 &R::Creator,       &R::ReleaseTime,   &R::SoftwareLevel,   &R::KeyWord,
    &R::IsLastVersion,             &R::IsWhiteList,   &R::IsChina,       &R::SoftwareRemark,  &R::ModifiedTime,
    &R::Modifier,                  &R::CrearonTime,   &R::SoftwareCreator};

}  // namespace

int QueryAnalysisResults(const std::string& computerKey, std::vector<AnalysisResultRow>& rows) {
  rows.clear();
  if (!store::WorkDbUsable()) return 1;
  // The key is quoted with %q like every other read: a key holding a quote must find its rows, not break
  // the statement.
  store::SqlText sql = store::FormatSql(
      "SELECT T2.PK_Units_SoftwareAnalysis, T2.Remark, T2.PK_Software, T2.ActuralSoftware,T3.Code, T3.Name, "
      "T3.VersionName, T3.ProductName, T3.SeriesName, T3.SoftwareType, T3.SystemArchitecture, T3.DepEnvironment, "
      "T3.Introduction, T3.OperatingParameters, T3.Platforms, T2.Creator, T3.ReleaseTime, T3.SoftwareLevel, "
      "T3.KeyWord, T3.IsLastVersion, T3.IsWhiteList, T3.IsChina, T3.Remark ,T2.ModifiedTime,T2.Modifier, "
      "T3.CrearonTime, T3.Creator FROM ST_Units_SoftwareAnalysis T2, ST_Software T3 WHERE "
      "T2.PK_Software=T3.PK_Software and T2.PK_Units_PC='%q';",
      computerKey.c_str());
  store::TableResult table = store::QueryWorkDb(sql.get());
  for (int r = 0; r < table.Rows(); ++r) {
    AnalysisResultRow row;
    for (std::size_t c = 0; c < kColumns.size(); ++c) row.*kColumns[c] = table.Cell(r, static_cast<int>(c));
    rows.push_back(std::move(row));
  }
  return 1;
}

}  // namespace quill::reports
