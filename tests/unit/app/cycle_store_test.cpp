// The run cycle against the real working database: the statements run on the real tables and the upload
// carries the rows the query reads from them.
#include "collector/shell/cycle_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fakes.h"
#include "collector/shell/cycle_controller.h"
#include "collector/shell/cycle_log_texts.h"
#include "collector/shell/upload_text.h"
#include "collector/store/work_db.h"
#include "tests/unit/store/store_fixture.h"

namespace quill::shell {
namespace {

using store::testing::Exec;
using store::testing::StatementLog;
using quill::testing::Journal;

class WorkDbCycleTest : public store::testing::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    settings.UserName = "Default";
    settings.TerminalKey = "PC'1";
    settings.UnitKey = "UNIT";
    settings.ServerHost = "127.0.0.1";
    settings.ServerPort = "80";
    settings.PostDataPath = "api/Computer/PostData";
    cycle.KeepUnitKey();
  }

  void InsertAnalysis(const std::string& values) {
    Exec(store::WorkDb(),
         "insert into ST_Units_SoftwareAnalysis (PK_Units_SoftwareAnalysis,PK_Units,PK_Units_PC,PK_Software,"
         "ModifiedTime,ActuralSoftware,Creator,Remark) values (" + values + ")");
  }

  Journal journal;
  Settings settings;
  quill::testing::RecordingLog log{journal};
  quill::testing::ScriptedLink link{journal};
  WorkDbCycleStore workDb;
  std::function<void()> collect;
  CycleController cycle{CycleParts{settings, log, link, workDb, [] { return std::string("1.2.3.4#AA"); },
                                   [this](const std::string&, const std::string&) {
                                     if (collect) collect();
                                   },
                                   [](unsigned) {}, platform::SystemCodePage()}};
};

TEST_F(WorkDbCycleTest, ClearsTheFourResultTablesInOrder) {
  Exec(store::WorkDb(), "insert into ST_Units_SoftwareAnalysis (PK_Units_SoftwareAnalysis) values ('stale')");
  StatementLog statements(store::WorkDb());
  cycle.RunCycle();
  const std::vector<std::string> ran = statements.Take();
  ASSERT_GE(ran.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(ran.begin(), ran.begin() + 5),
            (std::vector<std::string>{"delete from ST_Units_PC;", "delete from ST_Units_SoftwareAnalysis;",
                                      "delete from ST_Units_SoftwareCheck;", "delete from ST_Units_HardwareCheck;",
                                      kUploadAnalysisQuery}));
  ASSERT_EQ(link.uploads.size(), 1u);
  EXPECT_EQ(link.uploads[0], "PC'1$1.2.3.4#AA$");  // the stale row is gone
}

TEST_F(WorkDbCycleTest, UploadsTheAnalysisRowsTheCollectionLeft) {
  collect = [this] {
    InsertAnalysis("'A1','UNIT','PC''1','S-1','2024-05-06 07:08:09','Office 2016','Maker','R'");
    InsertAnalysis("'A2','UNIT','PC''1','S-2',NULL,'WPS',NULL,''");
  };
  cycle.RunCycle();
  ASSERT_EQ(link.uploads.size(), 1u);
  EXPECT_EQ(link.uploads[0], "PC'1$1.2.3.4#AA$S-1^2024-05-06 07:08:09^Office 2016^Maker^R$S-2^^WPS^^");
}

TEST_F(WorkDbCycleTest, AnErrorTheStoreRecordedStopsTheUpload) {
  collect = [] { store::ExecAndRecord("insert into NoSuchTable values (1)"); };
  cycle.RunCycle();
  EXPECT_TRUE(link.uploads.empty());
  ASSERT_FALSE(log.records.empty());
  EXPECT_EQ(log.records.back(), LogStoreUnhealthy(platform::SystemCodePage(), SQLITE_ERROR));
}

TEST_F(WorkDbCycleTest, CloseEndsTheWorkingConnection) {
  workDb.Close();
  EXPECT_EQ(store::WorkDb(), nullptr);
}

// Under code page 936 (natively, and under Wine with the zh_CN locale) the log holds GBK bytes.
TEST(CycleLogTexts, AreGbkBytesUnderCodePage936) {
  EXPECT_EQ(LogCollectionStart(platform::SystemCodePage()), "\xBF\xAA\xCA\xBC\xD0\xC5\xCF\xA2\xCA\xD5\xBC\xAF!");
  EXPECT_EQ(LogStoreUnhealthy(platform::SystemCodePage(), 21),
            "\xB9\xA4\xD7\xF7\xCA\xFD\xBE\xDD\xBF\xE2\xB3\xF6\xB4\xED\xA3\xAC\xB1\xBE\xB4\xCE\xB2\xBB"
            "\xB7\xA2\xCB\xCD\xCA\xFD\xBE\xDD\xA3\xA1\xB4\xED\xCE\xF3\xBA\xC5\xA3\xBA" "21");
}

}  // namespace
}  // namespace quill::shell
