#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collector/reports/analysis_results.h"
#include "collector/store/schema.h"
#include "collector/store/sqlite_owners.h"
#include "collector/store/work_db.h"

namespace quill::reports {
namespace {

class AnalysisResults : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(store::OpenWorkDb(), 0);
    ASSERT_TRUE(store::CreateSchema(store::WorkDb()));
  }
  void TearDown() override { store::CloseWorkDb(); }

  static void Exec(const std::string& sql) {
    ASSERT_EQ(store::ExecUnrecorded(sql.c_str()), SQLITE_OK) << sql;
  }
  // A catalog row whose every column holds "<column>-<key>".
  static void AddCatalogRow(const std::string& key) {
    std::string columns, values;
    for (const char* column :
         {"Code", "Name", "VersionName", "ProductName", "SeriesName", "SoftwareType", "SystemArchitecture",
          "DepEnvironment", "Introduction", "OperatingParameters", "Platforms", "Manufacturers", "ReleaseTime",
          "SoftwareLevel", "KeyWord", "IsLastVersion", "IsWhiteList", "IsChina", "Remark", "ModifiedTime",
          "Modifier", "CrearonTime", "Creator"}) {
      columns += std::string(",") + column;
      values += ",'" + std::string(column) + "-" + key + "'";
    }
    Exec("INSERT INTO ST_Software (PK_Software" + columns + ") VALUES ('" + key + "'" + values + ")");
  }
  static void AddAnalysisRow(const std::string& rowKey, const std::string& computer, const std::string& software) {
    store::SqlText sql = store::FormatSql(
        "INSERT INTO ST_Units_SoftwareAnalysis (PK_Units_SoftwareAnalysis,PK_Units,PK_Units_PC,PK_Software,"
        "ActuralSoftware,Remark,ModifiedTime,Modifier,Creator) VALUES ('%q','U','%q','%q','Found %q','A-Remark',"
        "'A-Modified','A-Modifier','A-Creator')",
        rowKey.c_str(), computer.c_str(), software.c_str(), software.c_str());
    Exec(sql.get());
  }
};

TEST_F(AnalysisResults, JoinsEachMatchWithItsCatalogEntryInTheQueryOrder) {
  AddCatalogRow("S1");
  AddAnalysisRow("R1", "PC-1", "S1");
  std::vector<AnalysisResultRow> rows(3);  // whatever the caller had is replaced
  EXPECT_EQ(QueryAnalysisResults("PC-1", rows), 1);
  ASSERT_EQ(rows.size(), 1u);
  const AnalysisResultRow expected{
      "R1",           "A-Remark",         "S1",           "Found S1",          "Code-S1",
      "Name-S1",      "VersionName-S1",   "ProductName-S1", "SeriesName-S1",   "SoftwareType-S1",
      "SystemArchitecture-S1", "DepEnvironment-S1", "Introduction-S1", "OperatingParameters-S1", "Platforms-S1",
      "A-Creator",    "ReleaseTime-S1",   "SoftwareLevel-S1", "KeyWord-S1",    "IsLastVersion-S1",
      "IsWhiteList-S1", "IsChina-S1",     "Remark-S1",    "A-Modified",        "A-Modifier",
      "CrearonTime-S1", "Creator-S1"};
  EXPECT_EQ(rows[0], expected);
}

TEST_F(AnalysisResults, OnlyTheComputersMatchesThatHaveACatalogEntry) {
  AddCatalogRow("S1");
  AddAnalysisRow("R1", "PC-1", "S1");
  AddAnalysisRow("R2", "PC-1", "MISSING");
  AddAnalysisRow("R3", "PC-2", "S1");
  std::vector<AnalysisResultRow> rows;
  EXPECT_EQ(QueryAnalysisResults("PC-1", rows), 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].PK_Units_SoftwareAnalysis, "R1");
  EXPECT_EQ(QueryAnalysisResults("PC-3", rows), 1) << "a computer without analysis rows";
  EXPECT_TRUE(rows.empty());
}

TEST_F(AnalysisResults, DuplicateCatalogRowsRepeatTheMatch) {
  AddCatalogRow("S1");
  AddCatalogRow("S1");
  AddAnalysisRow("R1", "PC-1", "S1");
  std::vector<AnalysisResultRow> rows;
  QueryAnalysisResults("PC-1", rows);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], rows[1]);
}

TEST_F(AnalysisResults, AKeyWithAQuoteFindsItsRows) {
  AddCatalogRow("S1");
  AddAnalysisRow("R1", "PC'1", "S1");
  AddAnalysisRow("R2", "X' OR '1'='1", "S1");
  std::vector<AnalysisResultRow> rows;
  EXPECT_EQ(QueryAnalysisResults("PC'1", rows), 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].PK_Units_SoftwareAnalysis, "R1");
  EXPECT_EQ(QueryAnalysisResults("PC' OR '1'='1", rows), 1);
  EXPECT_TRUE(rows.empty()) << "a key is a value, never part of the statement";
  EXPECT_EQ(store::WorkDbStatus(), 0);
}

TEST_F(AnalysisResults, UnusableStoreGivesAnEmptyList) {
  AddCatalogRow("S1");
  AddAnalysisRow("R1", "PC-1", "S1");
  store::SetWorkDbStatus(SQLITE_ERROR);
  std::vector<AnalysisResultRow> rows(2);
  EXPECT_EQ(QueryAnalysisResults("PC-1", rows), 1);
  EXPECT_TRUE(rows.empty());
  store::SetWorkDbStatus(SQLITE_OK);
}

}  // namespace
}  // namespace quill::reports
