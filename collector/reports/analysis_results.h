#pragma once
// The analysis of one computer as complete rows: each match of ST_Units_SoftwareAnalysis joined with its
// catalog entry in ST_Software, for the main window's list.
#include <string>
#include <vector>

namespace quill::reports {

// The 27 columns of the result query, in its order. Both tables have a Remark and a Creator: the analysis
// row's come as Remark and Creator, the catalog's as SoftwareRemark and SoftwareCreator.
struct AnalysisResultRow {
  std::string PK_Units_SoftwareAnalysis;
  std::string Remark;  // the analysis row's
  std::string PK_Software;
  std::string ActuralSoftware;
  std::string Code;
  std::string Name;
  std::string VersionName;
  std::string ProductName;
  std::string SeriesName;
  std::string SoftwareType;
  std::string SystemArchitecture;
  std::string DepEnvironment;
  std::string Introduction;
  std::string OperatingParameters;
  std::string Platforms;
  std::string Creator;  // the analysis row's, where the catalog's manufacturer would stand
  std::string ReleaseTime;
  std::string SoftwareLevel;
  std::string KeyWord;
  std::string IsLastVersion;
  std::string IsWhiteList;
  std::string IsChina;
  std::string SoftwareRemark;  // the catalog row's Remark
  std::string ModifiedTime;    // the analysis row's
  std::string Modifier;        // the analysis row's
  std::string CrearonTime;     // the catalog row's
  std::string SoftwareCreator;  // the catalog row's Creator

  bool operator==(const AnalysisResultRow&) const = default;
};

// Replaces `rows` with the computer's analysis rows that have a catalog entry, one per matching catalog row,
// in the order the database returns them. Empty while the working database is unusable (its status is
// non-zero). Returns 1.
int QueryAnalysisResults(const std::string& computerKey, std::vector<AnalysisResultRow>& rows);

}  // namespace quill::reports
