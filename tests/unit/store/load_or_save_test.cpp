// Copying the working database from and to files, and refusing files that are not sound databases.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "collector/store/load_or_save.h"
#include "collector/store/schema.h"
#include "collector/store/sqlite_file_uri.h"
#include "collector/store/sqlite_owners.h"
#include "collector/store/work_db.h"
#include "store_fixture.h"

namespace quill::store::testing {
namespace {

constexpr int kSampleRows = 300;  // enough for a file of several pages

SqliteConnection OpenMemory() {
  sqlite3* opened = nullptr;
  EXPECT_EQ(sqlite3_open(":memory:", &opened), SQLITE_OK);
  return SqliteConnection(opened);
}

// A database with the tables and kSampleRows software rows, saved to path.
void SaveSample(const std::string& path) {
  SqliteConnection sample = OpenMemory();
  ASSERT_TRUE(CreateSchema(sample.get()));
  Exec(sample.get(),
       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kSampleRows) +
           ") INSERT INTO ST_Units_SoftwareCheck (PK_Units_SoftwareCheck, GrabName) "
           "SELECT 'key' || i, 'Some software product with a longish name ' || i FROM n");
  ASSERT_EQ(LoadOrSave(sample.get(), path, kSaveToFile), 1);
}

std::filesystem::path Utf8Path(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Repeat(const std::string& unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

class LoadOrSaveTest : public StoreTest {
 protected:
  // The working database holds something of its own that a failed load must leave alone.
  void SetUp() override {
    StoreTest::SetUp();
    Exec(WorkDb(), "CREATE TABLE marker (x TEXT); INSERT INTO marker VALUES('kept')");
  }
  static void ExpectMarkerKeptAndUsable() {
    EXPECT_EQ(Read("select x from marker"), (Rows{{"kept"}}));
    Exec(WorkDb(), "INSERT INTO ST_Units_PC (PK_Units_PC) VALUES('after')");
    EXPECT_EQ(Count("ST_Units_PC"), 1);
  }
};

TEST_F(LoadOrSaveTest, LoadingASavedFileReplacesTheWholeDatabase) {
  TempFile file;
  SaveSample(file.path());
  ASSERT_EQ(LoadOrSave(WorkDb(), file.path(), kLoadFromFile), 1);
  EXPECT_EQ(Count("ST_Units_SoftwareCheck"), kSampleRows);
  EXPECT_EQ(Read("select count(*) from sqlite_master where name='marker'"), (Rows{{"0"}}));
  EXPECT_EQ(Read("select GrabName from ST_Units_SoftwareCheck where PK_Units_SoftwareCheck='key7'"),
            (Rows{{"Some software product with a longish name 7"}}));
}

TEST_F(LoadOrSaveTest, FilesThatAreNotSoundDatabasesAreRefusedAndTheConnectionKept) {
  TempFile sample;
  SaveSample(sample.path());
  const std::string good = ReadBytes(sample.path());
  ASSERT_GT(good.size(), 3 * 4096u);

  struct Case {
    std::string name;
    std::function<void(const std::string& path)> prepare;  // writes the file to load
    std::string suffix;                                     // appended to the temp path
  };
  const std::vector<Case> cases = {
      {"missing file", [](const std::string&) {}, ".missing"},
      {"empty file", [](const std::string&) {}, ""},
      {"random bytes (wrong key)", [](const std::string& p) { WriteBytes(p, NoiseBytes(8192)); }, ""},
      {"truncated", [&](const std::string& p) { WriteBytes(p, good.substr(0, good.size() / 2)); }, ""},
      {"damaged page", [&](const std::string& p) { WriteBytes(p, good.substr(0, 4096) + NoiseBytes(4096) +
                                                                     good.substr(8192)); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFile file;
    const std::string path = file.path() + c.suffix;
    c.prepare(path);
    EXPECT_EQ(LoadOrSave(WorkDb(), path, kLoadFromFile), 0);
    ExpectMarkerKeptAndUsable();
    Exec(WorkDb(), "DELETE FROM ST_Units_PC");
    if (!c.suffix.empty()) {
      EXPECT_FALSE(FileExists(path)) << "loading must not create the file";
    }
  }
  EXPECT_EQ(LoadOrSave(WorkDb(), "", kLoadFromFile), 0);
  ExpectMarkerKeptAndUsable();
}

TEST_F(LoadOrSaveTest, RefusesWhatItCannotCopy) {
  TempFile file;
  EXPECT_EQ(LoadOrSave(nullptr, file.path(), kSaveToFile), 0);
  EXPECT_EQ(LoadOrSave(WorkDb(), file.path(), 2), 0);
  EXPECT_EQ(LoadOrSave(WorkDb(), "", kSaveToFile), 0);
  const std::string noFolder = file.path() + ".missing-folder/inner.db";
  EXPECT_EQ(LoadOrSave(WorkDb(), noFolder, kSaveToFile), 0);
  // Saving over a file that is not a database leaves that file alone.
  const std::string noise = NoiseBytes(4096);
  WriteBytes(file.path(), noise);
  EXPECT_EQ(LoadOrSave(WorkDb(), file.path(), kSaveToFile), 0);
  EXPECT_EQ(ReadBytes(file.path()), noise);
}

// File names reach SQLite as UTF-8 converted from the ANSI code page, however long they are.
TEST_F(LoadOrSaveTest, LongNamesInTheAnsiCodePageRoundTrip) {
  TempFile anchor;
  const std::string tempFolder = anchor.path().substr(0, anchor.path().find_last_of("\\/") + 1);
  const std::string folderAnsi = Repeat("\xCA\xFD", 60);         // 数 x 60 in GBK
  const std::string folderUtf8 = Repeat("\xE6\x95\xB0", 60);      // the same in UTF-8
  const std::string fileAnsi = Repeat("\xBE\xDD", 60) + ".db";    // 据 x 60
  const std::string fileUtf8 = Repeat("\xE6\x8D\xAE", 60) + ".db";
  const char separator = anchor.path()[tempFolder.size() - 1];
  const std::filesystem::path folder = Utf8Path(tempFolder + folderUtf8);
  const std::filesystem::path file = Utf8Path(tempFolder + folderUtf8 + separator + fileUtf8);
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  const std::string ansiPath = tempFolder + folderAnsi + separator + fileAnsi;
  ASSERT_GT(ansiPath.size(), 128u);

  SaveSample(ansiPath);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(LoadOrSave(WorkDb(), ansiPath, kLoadFromFile), 1);
  EXPECT_EQ(Count("ST_Units_SoftwareCheck"), kSampleRows);
  std::filesystem::remove_all(folder);
}


// A catalog prepared in WAL mode loads like any other, and nothing is left beside the file: SQLite would
// create "-wal" and "-shm" files next to a read-only WAL database and keep them after the copy is removed.
TEST_F(LoadOrSaveTest, WalModeFilesLoadWithoutFilesLeftBeside) {
  TempFile file;
  SaveSample(file.path());
  {
    sqlite3* opened = nullptr;
    ASSERT_EQ(sqlite3_open(file.path().c_str(), &opened), SQLITE_OK);
    SqliteConnection wal(opened);
    Exec(wal.get(), "PRAGMA journal_mode=WAL");
  }
  ASSERT_EQ(ReadBytes(file.path()).substr(18, 2), std::string("\x02\x02", 2));  // WAL in the header

  EXPECT_EQ(LoadOrSave(WorkDb(), file.path(), kLoadFromFile), 1);
  EXPECT_EQ(Count("ST_Units_SoftwareCheck"), kSampleRows);
  EXPECT_FALSE(FileExists(file.path() + "-wal"));
  EXPECT_FALSE(FileExists(file.path() + "-shm"));
}

// The load opens the file through a URI; characters that mean something there still name the file.
TEST_F(LoadOrSaveTest, NamesWithUriCharactersLoad) {
  TempFile anchor;
  const std::string tempFolder = anchor.path().substr(0, anchor.path().find_last_of("\\/") + 1);
  for (const std::string name : {"100% sure.db", "a#b.db", "%3F.db", "x.db#immutable=0"}) {
    SCOPED_TRACE(name);
    const std::string path = tempFolder + name;
    SaveSample(path);
    EXPECT_EQ(LoadOrSave(WorkDb(), path, kLoadFromFile), 1);
    EXPECT_EQ(Count("ST_Units_SoftwareCheck"), kSampleRows);
    std::remove(path.c_str());
  }
}

TEST(SqliteFileUriTest, EncodesWhatTheUriSyntaxReservesAndNothingElse) {
  struct Case {
    const char* path;
    const char* uri;
  };
  for (const Case& c : {Case{"C:\\Users\\A B\\Temp\\Aa_1F.tmp", "file:C:\\Users\\A B\\Temp\\Aa_1F.tmp"},
                        Case{"/tmp/quill/x.db", "file:///tmp/quill/x.db"},
                        Case{"//host/share/x.db", "file:////host/share/x.db"},
                        Case{"rel/x.db", "file:rel/x.db"},
                        Case{"a%b?c#d", "file:a%25b%3Fc%23d"},
                        Case{"\xE6\x95\xB0.db", "file:\xE6\x95\xB0.db"}}) {
    EXPECT_EQ(SqliteFileUri(c.path), c.uri) << c.path;
  }
  EXPECT_EQ(ImmutableSqliteFileUri("/x.db"), "file:///x.db?immutable=1");
}

}  // namespace
}  // namespace quill::store::testing
