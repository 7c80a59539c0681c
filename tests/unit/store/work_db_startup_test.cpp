// Start-up of the working database from the encrypted file, with a clock, temporary files and a notifier that
// record what happened.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "collector/store/file_codec.h"
#include "collector/store/load_or_save.h"
#include "collector/store/schema.h"
#include "collector/store/sqlite_owners.h"
#include "collector/store/work_db.h"
#include "collector/store/work_db_startup.h"
#include "store_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_temp_files.h"
#include "tests/support/recording_notifier.h"

namespace quill::store::testing {
namespace {

// A plain database file with the tables and one computer row, or with that table alone.
void WritePlainDatabase(const std::string& path, bool allTables = true) {
  sqlite3* opened = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &opened), SQLITE_OK);
  SqliteConnection db(opened);
  if (allTables) {
    ASSERT_TRUE(CreateSchema(db.get()));
  } else {
    Exec(db.get(), CreateTableStatement(StoreTables()[0]));
  }
  Exec(db.get(), "INSERT INTO ST_Units_PC (PK_Units_PC) VALUES('delivered')");
  ASSERT_EQ(LoadOrSave(db.get(), path, kSaveToFile), 1);
}

void WriteEncryptedDatabase(const std::string& path, bool allTables = true) {
  WritePlainDatabase(path, allTables);
  ASSERT_TRUE(EncodeInPlace(path));
  ASSERT_NE(ReadBytes(path).substr(0, 15), "SQLite format 3");
}

using quill::testing::FakeClock;
using quill::testing::FakeTempFiles;
using quill::testing::RecordingNotifier;

class StartWorkDbTest : public ::testing::Test {
 protected:
  void TearDown() override { CloseWorkDb(); }
  void ExpectNoDecryptedCopyLeft() {
    for (const std::string& copy : tempFiles.created) EXPECT_FALSE(FileExists(copy)) << copy;
  }
  WorkDbStart Start(const std::string& path) { return StartWorkDb(path, clock, tempFiles, notifier); }

  FakeClock clock;
  FakeTempFiles tempFiles;
  RecordingNotifier notifier;
};

TEST_F(StartWorkDbTest, LoadsTheEncryptedFileIntoMemoryAndRemovesTheCopy) {
  TempFile file;
  WriteEncryptedDatabase(file.path());
  const WorkDbStart start = Start(file.path());
  EXPECT_TRUE(start.loaded);
  EXPECT_EQ(start.copyLeftBehind, "");
  EXPECT_TRUE(notifier.messages.empty());
  EXPECT_EQ(clock.sleeps, std::vector<unsigned>{50});
  EXPECT_EQ(WorkDbStatus(), SQLITE_OK);
  EXPECT_EQ(ReadRows(WorkDb(), "select PK_Units_PC from ST_Units_PC"), (Rows{{"delivered"}}));
  EXPECT_EQ(ReadRows(WorkDb(), "PRAGMA database_list"), (Rows{{"0", "main", ""}}));  // in memory
  ASSERT_EQ(tempFiles.created.size(), 1u);
  EXPECT_EQ(tempFiles.removals, tempFiles.created);
  ExpectNoDecryptedCopyLeft();
}

// The decrypted copy is the plain catalog: a removal that fails is told to the user and named to the caller,
// whether the load worked or not.
TEST_F(StartWorkDbTest, ACopyThatCannotBeRemovedIsReportedAndNamed) {
  TempFile file;
  WriteEncryptedDatabase(file.path());
  tempFiles.failRemoval = true;
  const WorkDbStart start = Start(file.path());
  EXPECT_TRUE(start.loaded);
  ASSERT_EQ(tempFiles.created.size(), 1u);
  EXPECT_EQ(start.copyLeftBehind, tempFiles.created[0]);
  EXPECT_EQ(notifier.messages, (std::vector<RecordingNotifier::Message>{{L"操作权限不够！", L"系统提示"}}));
  // Only one attempt and one message: the holder does not try again when it ends.
  EXPECT_EQ(tempFiles.removals.size(), 1u);
  tempFiles.failRemoval = false;
  ASSERT_TRUE(tempFiles.TruncateAndDelete(start.copyLeftBehind));
}

// SQLite's plan for a statement, its steps joined by "|".
std::string QueryPlan(const std::string& sql) {
  std::string plan;
  for (const auto& step : ReadRows(WorkDb(), "EXPLAIN QUERY PLAN " + sql)) plan += step.back() + "|";
  return plan;
}

// The lookups a run makes for every item go through indexes made in memory: no scan of the catalog or of the
// rows stored so far, no temporary index per statement. The delivered file stays as it was.
TEST_F(StartWorkDbTest, TheLookupsOfARunAreIndexedInMemory) {
  TempFile file;
  WriteEncryptedDatabase(file.path());
  const std::string delivered = ReadBytes(file.path());
  ASSERT_TRUE(Start(file.path()).loaded);
  struct Case {
    std::string sql;
    std::string index;
  };
  for (const Case& c : std::vector<Case>{
           {"select PK_Software,Name,VersionName from ST_Software where PK_Software = 'K1'", "QuillCatalogKey"},
           {"select T1.PK_Software,T2.Name,T2.VersionName from ST_Units_SoftwareAnalysis T1,ST_Software T2 where "
            "T1.PK_Software=T2.PK_Software and PK_Units_PC='PC1'",
            "QuillCatalogKey"},
           {"select PK_Software from ST_Units_SoftwareAnalysis where PK_Units_PC='PC1' and PK_Software='K1'",
            "QuillAnalysisKey"},
           {"select PK_Units_SoftwareCheck,PK_Units,PK_Units_PC,GrabName, GrabVersion,InstallationTime,"
            "InstallationPath,Remark,ModifiedTime,Modifier, CrearonTime,Creator from ST_Units_SoftwareCheck "
            "where GrabName='A' and PK_Units='U' and PK_Units_PC='PC1'",
            "QuillStoredName"},
       }) {
    SCOPED_TRACE(c.sql);
    const std::string plan = QueryPlan(c.sql);
    EXPECT_NE(plan.find("INDEX " + c.index + " "), std::string::npos) << plan;
    EXPECT_EQ(plan.find("AUTOMATIC"), std::string::npos) << plan;
  }
  EXPECT_EQ(WorkDbStatus(), SQLITE_OK);
  EXPECT_EQ(ReadBytes(file.path()), delivered);
}

// A store without the catalog table gets no index and still starts, its status untouched.
TEST_F(StartWorkDbTest, AStoreWithoutTheCatalogStartsWithoutTheIndex) {
  TempFile file;
  WriteEncryptedDatabase(file.path(), /*allTables=*/false);
  const WorkDbStart start = Start(file.path());
  EXPECT_TRUE(start.loaded);
  EXPECT_TRUE(notifier.messages.empty());
  EXPECT_EQ(WorkDbStatus(), SQLITE_OK);
  EXPECT_EQ(ReadRows(WorkDb(), "select type,name from sqlite_master"), (Rows{{"table", "ST_Units_PC"}}));
}

TEST_F(StartWorkDbTest, FilesThatGiveNoDatabaseStopStartUpWithTheMessage) {
  struct Case {
    std::string name;
    std::function<void(const std::string&)> prepare;
    std::string suffix;
  };
  const std::vector<Case> cases = {
      {"missing file", [](const std::string&) {}, ".missing"},
      {"too short to decode", [](const std::string& p) { WriteBytes(p, "0123456789"); }, ""},
      {"wrong key", [](const std::string& p) { WriteBytes(p, NoiseBytes(8192)); }, ""},
      {"not encrypted", [](const std::string& p) { WritePlainDatabase(p); }, ""},
      {"encrypted, then cut short", [](const std::string& p) {
         WriteEncryptedDatabase(p);
         const std::string bytes = ReadBytes(p);
         WriteBytes(p, bytes.substr(0, bytes.size() / 2));
       }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    notifier.messages.clear();
    clock.sleeps.clear();
    tempFiles.created.clear();
    TempFile file;
    const std::string path = file.path() + c.suffix;
    c.prepare(path);
    const WorkDbStart start = Start(path);
    EXPECT_FALSE(start.loaded);
    EXPECT_EQ(start.copyLeftBehind, "");
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, L"创建软件运行环境失败！");
    EXPECT_EQ(notifier.messages[0].caption, L"正版软件检查系统");
    EXPECT_EQ(clock.sleeps, std::vector<unsigned>{50});
    ExpectNoDecryptedCopyLeft();
    // The connection is open, empty and healthy; the caller quits.
    ASSERT_NE(WorkDb(), nullptr);
    EXPECT_EQ(ReadRows(WorkDb(), "select count(*) from sqlite_master"), (Rows{{"0"}}));
  }
}

}  // namespace
}  // namespace quill::store::testing
