// The analysis object on a real in-memory working database.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "collector/analysis/analysis_key.h"
#include "collector/analysis/software_analyzer.h"
#include "collector/store/schema.h"
#include "collector/store/sqlite_owners.h"
#include "collector/store/work_db.h"
#include "tests/support/fake_clock.h"
#include "tests/support/store_rows.h"

namespace quill::analysis {
namespace {

using Rows = quill::testing::WorkDbRows;
using quill::testing::ReadWorkDbRows;

void Exec(const std::string& sql) {
  ASSERT_EQ(sqlite3_exec(store::WorkDb(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

// The texts of the statements the working connection prepares while the log exists.
class StatementLog {
 public:
  StatementLog() { sqlite3_trace_v2(store::WorkDb(), SQLITE_TRACE_STMT, &StatementLog::OnTrace, this); }
  ~StatementLog() { sqlite3_trace_v2(store::WorkDb(), 0, nullptr, nullptr); }
  StatementLog(const StatementLog&) = delete;
  StatementLog& operator=(const StatementLog&) = delete;
  std::vector<std::string> Take() { return std::move(texts_); }

 private:
  static int OnTrace(unsigned, void* context, void*, void* text) {
    static_cast<StatementLog*>(context)->texts_.emplace_back(static_cast<const char*>(text));
    return 0;
  }
  std::vector<std::string> texts_;
};

// A catalog row with the columns the analysis reads; a null keyword is stored as NULL.
void AddCatalogRow(const std::string& key, const std::string& code, const std::string& name,
                   const std::string& versionName, const char* keyWord, const std::string& remark = "") {
  store::SqlText sql = store::FormatSql(
      "INSERT INTO ST_Software (PK_Software,Code,Name,VersionName,KeyWord,Remark) VALUES ('%q','%q','%q','%q',%Q,'%q')",
      key.c_str(), code.c_str(), name.c_str(), versionName.c_str(), keyWord, remark.c_str());
  Exec(sql.get());
}

AnalysisRecord Found(const std::string& computer, const std::string& catalogKey, const std::string& suffix = "") {
  return AnalysisRecord{"", "Unit'A", computer, catalogKey, "Name" + suffix, "Code" + suffix,
                        "20240101" + suffix, "C:\\Path" + suffix, "1.0" + suffix};
}

class SoftwareAnalyzerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(store::OpenWorkDb(), SQLITE_OK);
    ASSERT_TRUE(store::CreateSchema(store::WorkDb()));
  }
  void TearDown() override { store::CloseWorkDb(); }

  bool Record(const AnalysisRecord& record) {
    analyzer_.Pending() = record;
    return analyzer_.RecordAnalysis();
  }
  static int AnalysisRows() {
    return std::stoi(ReadWorkDbRows("select count(*) from ST_Units_SoftwareAnalysis")[0][0]);
  }

  quill::testing::FakeClock clock_;
  SoftwareAnalyzer analyzer_{clock_};
};

TEST_F(SoftwareAnalyzerTest, IssuesItsStatementsWithEveryValueQuoted) {
  struct Case {
    std::function<void(SoftwareAnalyzer&)> run;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {[](SoftwareAnalyzer& a) { a.LoadKeywords(); },
       {"select Code,KeyWord,Remark from ST_Software where KeyWord <> '' and KeyWord is not NULL"}},
      {[](SoftwareAnalyzer& a) { a.DeleteComputerAnalysis("PC'1"); },
       {"DELETE FROM ST_Units_SoftwareAnalysis Where PK_Units_PC='PC''1'"}},
      {[](SoftwareAnalyzer& a) { a.HasAnalysisForCatalogKey("PC'1", "K'1"); },
       {"select PK_Software from ST_Units_SoftwareAnalysis where PK_Units_PC='PC''1' and PK_Software='K''1'"}},
      {[](SoftwareAnalyzer& a) { a.HasAnalysisForGrabbedName("PC'1", "Tom's Tool"); },
       {"select PK_Software from ST_Units_SoftwareAnalysis where PK_Units_PC='PC''1' and "
        "ActuralSoftware='Tom''s Tool'"}},
      {[](SoftwareAnalyzer& a) { a.AnalysisExportText(); },
       {"select PK_Software,ModifiedTime,ActuralSoftware,\t\tCreator,Remark from ST_Units_SoftwareAnalysis"}},
  };
  for (const Case& c : cases) {
    StatementLog log;
    c.run(analyzer_);
    EXPECT_EQ(log.Take(), c.expected);
  }

  StatementLog log;
  ASSERT_TRUE(Record({"", "U'1", "PC'1", "K'1", "N'1", "R'1", "D'1", "P'1", "V'1"}));
  const std::string key = analyzer_.Pending().Key;
  EXPECT_EQ(log.Take(),
            (std::vector<std::string>{
                "select PK_Software from ST_Units_SoftwareAnalysis where PK_Units_PC='PC''1' and PK_Software='K''1'",
                "select PK_Software,Name,VersionName from ST_Software where PK_Software = 'K''1'",
                "select T1.PK_Software,T2.Name,T2.VersionName from ST_Units_SoftwareAnalysis T1,ST_Software T2 "
                "where T1.PK_Software=T2.PK_Software and PK_Units_PC='PC''1'",
                "INSERT INTO ST_Units_SoftwareAnalysis\t(PK_Units_SoftwareAnalysis, PK_Units, PK_Units_PC,"
                "PK_Software,ActuralSoftware, Remark,ModifiedTime,Modifier,Creator)\tVALUES ('" +
                    key + "','U''1','PC''1','K''1','N''1','R''1','D''1','P''1','V''1')"}));
}

TEST_F(SoftwareAnalyzerTest, LoadKeywordsBuildsOneRulePerCatalogRowWithKeywords) {
  EXPECT_FALSE(analyzer_.LoadKeywords());  // empty catalog

  AddCatalogRow("P1", "OFF10", "Office", "2010", " Office;2010 ", "\t^Viewer ");
  AddCatalogRow("P2", "ACRO", "Acrobat", "", "#Acrobat", "#Reader");
  AddCatalogRow("P3", "NONE", "None", "", "", "Remark only");
  AddCatalogRow("P4", "NULL", "Null", "", nullptr, "Remark only");
  AddCatalogRow("P5", "BLANK", "Blank", "", "   ", "");
  AddCatalogRow("P6", "VISIO", "Visio", "", "  ", "Visio");
  AddCatalogRow("P7", "WPS", "WPS", "", "WPS\xB0\xEC\xB9\xAB", "");  // WPS办公 in GBK

  ASSERT_TRUE(analyzer_.LoadKeywords());
  const std::vector<CatalogKeywordEntry> expected = {
      {"OFF10", {"Office", "2010"}, {}, {"Viewer"}},
      {"ACRO", {}, {"Acrobat", "Reader"}, {}},
      {"VISIO", {"", "Visio"}, {}, {}},
      {"WPS", {"WPS\xB0\xEC\xB9\xAB"}, {}, {}},
  };
  EXPECT_EQ(analyzer_.Entries(), expected);

  struct Case {
    const char* name;
    const char* version;
    const char* code;
  };
  const Case cases[] = {
      {"Office Professional 2010", "14.0", "OFF10"}, {"Office 2010 Viewer", "14.0", ""},
      {"Adobe Acrobat Reader", "11", "ACRO"},        {"Visio Viewer", "", "VISIO"},
      {"WPS\xB0\xEC\xB9\xAB 2019", "11.1", "WPS"},   {"", "2010", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(analyzer_.Match(c.name, c.version), c.code) << c.name;

  // Loading again replaces the rules instead of adding to them.
  Exec("DELETE FROM ST_Software WHERE PK_Software <> 'P2'");
  ASSERT_TRUE(analyzer_.LoadKeywords());
  EXPECT_EQ(analyzer_.Entries().size(), 1u);
  EXPECT_EQ(analyzer_.Match("Office Professional 2010", "14.0"), "");
}

TEST_F(SoftwareAnalyzerTest, RecordsAProductOncePerComputer) {
  AddCatalogRow("P1", "P1", "Office", "2010", "Office");
  AddCatalogRow("P2", "P2", "Office", "2010", "Office");  // the same product under another key
  AddCatalogRow("P3", "P3", "Office", "2013", "Office");
  struct Step {
    const char* computer;
    const char* catalogKey;
    int rowsAfter;
  };
  const Step steps[] = {
      {"PC'1", "P1", 1},
      {"PC'1", "P1", 1},  // same computer and catalog key
      {"PC'1", "P2", 1},  // same catalog name and version
      {"PC'1", "P3", 2},
      {"PC2", "P1", 3},  // another computer
      {"PC2", "P2", 3},
      {"PC2", "UNKNOWN", 4},  // a key the catalog lacks
      {"PC2", "UNKNOWN", 4},
  };
  for (const Step& step : steps) {
    EXPECT_TRUE(Record(Found(step.computer, step.catalogKey)));
    EXPECT_EQ(AnalysisRows(), step.rowsAfter) << step.computer << " " << step.catalogKey;
  }
  EXPECT_TRUE(analyzer_.HasAnalysisForCatalogKey("PC'1", "P3"));
  EXPECT_FALSE(analyzer_.HasAnalysisForCatalogKey("PC'1", "P2"));
  EXPECT_TRUE(analyzer_.HasAnalysisForGrabbedName("PC2", "Name"));
  EXPECT_FALSE(analyzer_.HasAnalysisForGrabbedName("PC3", "Name"));
}

TEST_F(SoftwareAnalyzerTest, InsertedRowHoldsThePendingFieldsUnderAThirtyDigitKey) {
  ASSERT_TRUE(Record(Found("PC1", "P'9", "'x")));
  const std::string key = analyzer_.Pending().Key;
  ASSERT_EQ(key.size(), 30u);
  EXPECT_EQ(key.find_first_not_of("0123456789"), std::string::npos) << key;
  EXPECT_EQ(ReadWorkDbRows("select PK_Units_SoftwareAnalysis,PK_Units,PK_Units_PC,PK_Software,ActuralSoftware,Remark,"
                           "ModifiedTime,Modifier,Creator from ST_Units_SoftwareAnalysis"),
            (Rows{{key, "Unit'A", "PC1", "P'9", "Name'x", "Code'x", "20240101'x", "C:\\Path'x", "1.0'x"}}));

  ASSERT_TRUE(Record(Found("PC1", "Q", "2")));
  EXPECT_NE(analyzer_.Pending().Key, key);
}

TEST_F(SoftwareAnalyzerTest, ExportTextJoinsColumnsWithCaretsAndRowsWithDollars) {
  EXPECT_EQ(analyzer_.AnalysisExportText(), "");
  ASSERT_TRUE(Record(Found("PC1", "P1", "a")));
  EXPECT_EQ(analyzer_.AnalysisExportText(), "P1^20240101a^Namea^1.0a^Codea");
  ASSERT_TRUE(Record(Found("PC2", "P2", "b")));
  ASSERT_TRUE(Record({"", "U", "PC3", "P3", "", "", "", "", ""}));
  EXPECT_EQ(analyzer_.AnalysisExportText(), "P1^20240101a^Namea^1.0a^Codea$P2^20240101b^Nameb^1.0b^Codeb$P3^^^^");
}

TEST_F(SoftwareAnalyzerTest, DeleteRemovesOnlyTheComputersRows) {
  ASSERT_TRUE(Record(Found("PC'1", "P1")));
  ASSERT_TRUE(Record(Found("PC'1", "P2")));
  ASSERT_TRUE(Record(Found("PC2", "P1")));
  EXPECT_TRUE(analyzer_.DeleteComputerAnalysis("PC'1"));
  EXPECT_EQ(ReadWorkDbRows("select PK_Units_PC from ST_Units_SoftwareAnalysis"), (Rows{{"PC2"}}));
}

TEST_F(SoftwareAnalyzerTest, NothingRunsWhileTheStoreHasRecordedAnError) {
  AddCatalogRow("P1", "P1", "Office", "2010", "Office");
  ASSERT_TRUE(analyzer_.LoadKeywords());
  ASSERT_TRUE(Record(Found("PC1", "P1")));

  store::SetWorkDbStatus(SQLITE_ERROR);
  StatementLog log;
  EXPECT_FALSE(analyzer_.LoadKeywords());
  EXPECT_TRUE(analyzer_.Entries().empty());
  EXPECT_EQ(analyzer_.Match("Office", "2010"), "");
  EXPECT_FALSE(Record(Found("PC1", "P2")));
  EXPECT_FALSE(analyzer_.HasAnalysisForCatalogKey("PC1", "P1"));
  EXPECT_FALSE(analyzer_.HasAnalysisForGrabbedName("PC1", "Name"));
  EXPECT_EQ(analyzer_.AnalysisExportText(), "");
  EXPECT_FALSE(analyzer_.DeleteComputerAnalysis("PC1"));
  EXPECT_EQ(log.Take(), std::vector<std::string>{});
  EXPECT_EQ(store::WorkDbStatus(), SQLITE_ERROR);

  store::SetWorkDbStatus(SQLITE_OK);
  EXPECT_EQ(AnalysisRows(), 1);
}

TEST_F(SoftwareAnalyzerTest, FailedWritesAreReportedAsFailures) {
  // A delivered table without the analysis columns: the insert and the delete cannot run.
  Exec("DROP TABLE ST_Units_SoftwareAnalysis");
  Exec("CREATE TABLE ST_Units_SoftwareAnalysis (Other TEXT)");
  EXPECT_FALSE(Record(Found("PC1", "P1")));

  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(analyzer_.DeleteComputerAnalysis("PC1"));
  const std::string output = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(output.rfind("exec database failed", 0), 0u) << output;
  EXPECT_NE(output.find("PK_Units_PC"), std::string::npos) << output;  // SQLite's error names the column
}

TEST(AnalysisKey, FormatsFiveFixedWidthFields) {
  struct Case {
    std::uint32_t r1, r2, r3;
    std::int64_t seconds;
    std::uint64_t clock;
    const char* expected;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, "000000000000000000000000000000"},
      {9998, 9999, 10000, 1700000000, 99999998, "999800000001170000000099999998"},
      {12, 345, 6789, 12345678901, 123456789, "001203456789234567890123456790"},
      {4294967295u, 1, 2, -1, 99999999, "683400010002999999999900000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatAnalysisKey(c.r1, c.r2, c.r3, c.seconds, c.clock), c.expected);
  }
}

TEST(AnalysisKey, TakesTheTimeFromTheClock) {
  quill::testing::FakeClock clock;
  clock.unixTime = 1234567890;
  AnalysisKeyMaker keys(clock);
  std::vector<std::string> made;
  for (int i = 0; i < 3; ++i) {
    made.push_back(keys.Next());
    ASSERT_EQ(made.back().size(), 30u);
    EXPECT_EQ(made.back().find_first_not_of("0123456789"), std::string::npos) << made.back();
    EXPECT_EQ(made.back().substr(12, 10), "1234567890") << made.back();
  }
  EXPECT_NE(made[0], made[1]);
  EXPECT_NE(made[1], made[2]);
}

}  // namespace
}  // namespace quill::analysis
