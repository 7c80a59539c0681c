#include "store_fixture.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <utility>

#include "collector/store/schema.h"
#include "collector/store/work_db.h"
#include "platform/temp_files.h"

namespace quill::store::testing {

Rows ReadRows(sqlite3* connection, const std::string& sql) {
  Rows rows;
  auto collect = [](void* context, int columns, char** values, char**) {
    auto& out = *static_cast<Rows*>(context);
    out.emplace_back();
    for (int c = 0; c < columns; ++c) out.back().push_back(values[c] ? values[c] : "<null>");
    return 0;
  };
  char* error = nullptr;
  if (sqlite3_exec(connection, sql.c_str(), collect, &rows, &error) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << (error ? error : "?");
  }
  sqlite3_free(error);
  return rows;
}

void Exec(sqlite3* connection, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << (error ? error : "?");
  }
  sqlite3_free(error);
}

StatementLog::StatementLog(sqlite3* connection) : connection_(connection) {
  sqlite3_trace_v2(connection_, SQLITE_TRACE_STMT, &StatementLog::OnTrace, this);
}

StatementLog::~StatementLog() { sqlite3_trace_v2(connection_, 0, nullptr, nullptr); }

int StatementLog::OnTrace(unsigned, void* context, void*, void* text) {
  static_cast<StatementLog*>(context)->texts_.emplace_back(static_cast<const char*>(text));
  return 0;
}

std::vector<std::string> StatementLog::Take() { return std::exchange(texts_, {}); }

void StoreTest::SetUp() {
  ASSERT_EQ(OpenWorkDb(), SQLITE_OK);
  ASSERT_TRUE(CreateSchema(WorkDb()));
}

void StoreTest::TearDown() { CloseWorkDb(); }

Rows StoreTest::Read(const std::string& sql) { return ReadRows(WorkDb(), sql); }

int StoreTest::Count(const std::string& table) {
  Rows rows = Read("select count(*) from " + table);
  return rows.size() == 1 ? std::stoi(rows[0][0]) : -1;
}

#define QUILL_NAME_FIELD(record, field) record.field = #field + suffix

SoftwareCheckRecord NamedSoftwareCheck(const std::string& suffix) {
  SoftwareCheckRecord r;
  QUILL_NAME_FIELD(r, PK_Units_SoftwareCheck);
  QUILL_NAME_FIELD(r, PK_Units);
  QUILL_NAME_FIELD(r, PK_Units_PC);
  QUILL_NAME_FIELD(r, GrabName);
  QUILL_NAME_FIELD(r, GrabVersion);
  QUILL_NAME_FIELD(r, InstallationTime);
  QUILL_NAME_FIELD(r, InstallationPath);
  QUILL_NAME_FIELD(r, Remark);
  QUILL_NAME_FIELD(r, ModifiedTime);
  QUILL_NAME_FIELD(r, Modifier);
  QUILL_NAME_FIELD(r, CrearonTime);
  QUILL_NAME_FIELD(r, Creator);
  return r;
}

HardwareCheckRecord NamedHardwareCheck(const std::string& suffix) {
  HardwareCheckRecord r;
  QUILL_NAME_FIELD(r, PK_Units_HardwareCheck);
  QUILL_NAME_FIELD(r, PK_Units);
  QUILL_NAME_FIELD(r, PK_Units_PC);
  QUILL_NAME_FIELD(r, HardwareType);
  QUILL_NAME_FIELD(r, Description);
  QUILL_NAME_FIELD(r, Remark);
  QUILL_NAME_FIELD(r, ModifiedTime);
  QUILL_NAME_FIELD(r, Modifier);
  QUILL_NAME_FIELD(r, CrearonTime);
  QUILL_NAME_FIELD(r, Creator);
  return r;
}

SoftwareRecord NamedSoftware(const std::string& suffix) {
  SoftwareRecord r;
  QUILL_NAME_FIELD(r, PK_Software);
  QUILL_NAME_FIELD(r, Code);
  QUILL_NAME_FIELD(r, Name);
  QUILL_NAME_FIELD(r, VersionName);
  QUILL_NAME_FIELD(r, ProductName);
  QUILL_NAME_FIELD(r, SeriesName);
  QUILL_NAME_FIELD(r, SoftwareType);
  QUILL_NAME_FIELD(r, SystemArchitecture);
  QUILL_NAME_FIELD(r, DepEnvironment);
  QUILL_NAME_FIELD(r, Introduction);
  QUILL_NAME_FIELD(r, OperatingParameters);
  QUILL_NAME_FIELD(r, Platforms);
  QUILL_NAME_FIELD(r, Manufacturers);
  QUILL_NAME_FIELD(r, ReleaseTime);
  QUILL_NAME_FIELD(r, SoftwareLevel);
  QUILL_NAME_FIELD(r, KeyWord);
  QUILL_NAME_FIELD(r, IsLastVersion);
  QUILL_NAME_FIELD(r, IsWhiteList);
  QUILL_NAME_FIELD(r, IsChina);
  QUILL_NAME_FIELD(r, Remark);
  QUILL_NAME_FIELD(r, ModifiedTime);
  QUILL_NAME_FIELD(r, Modifier);
  QUILL_NAME_FIELD(r, CrearonTime);
  QUILL_NAME_FIELD(r, Creator);
  return r;
}

DictionaryRecord NamedDictionary(const std::string& suffix) {
  DictionaryRecord r;
  QUILL_NAME_FIELD(r, PK_Dictionary);
  QUILL_NAME_FIELD(r, DicClass);
  QUILL_NAME_FIELD(r, DicCode);
  QUILL_NAME_FIELD(r, DicName);
  QUILL_NAME_FIELD(r, DicValue);
  QUILL_NAME_FIELD(r, DicSort);
  QUILL_NAME_FIELD(r, DicState);
  QUILL_NAME_FIELD(r, Remark);
  QUILL_NAME_FIELD(r, ModifiedTime);
  QUILL_NAME_FIELD(r, Modifier);
  QUILL_NAME_FIELD(r, CrearonTime);
  QUILL_NAME_FIELD(r, Creator);
  return r;
}

ComputerRecord NamedComputer(const std::string& suffix) {
  ComputerRecord r;
  QUILL_NAME_FIELD(r, PK_Units_PC);
  QUILL_NAME_FIELD(r, PK_Units);
  QUILL_NAME_FIELD(r, FixedAssetsNO);
  QUILL_NAME_FIELD(r, ComputerType);
  QUILL_NAME_FIELD(r, BrandName);
  QUILL_NAME_FIELD(r, Dept);
  QUILL_NAME_FIELD(r, CurrentUser);
  QUILL_NAME_FIELD(r, Location);
  QUILL_NAME_FIELD(r, Usage);
  QUILL_NAME_FIELD(r, Factory);
  QUILL_NAME_FIELD(r, Remark);
  QUILL_NAME_FIELD(r, FillDate);
  QUILL_NAME_FIELD(r, FillPerson);
  QUILL_NAME_FIELD(r, ModifiedTime);
  QUILL_NAME_FIELD(r, Modifier);
  QUILL_NAME_FIELD(r, CrearonTime);
  QUILL_NAME_FIELD(r, Creator);
  return r;
}

#undef QUILL_NAME_FIELD

TempFile::TempFile() : path_(platform::SystemTempFiles().Create("St_")) {
  EXPECT_FALSE(path_.empty()) << "no temporary file";
}

TempFile::~TempFile() {
  if (!path_.empty()) std::remove(path_.c_str());
}

bool FileExists(const std::string& ansiPath) {
  std::FILE* f = std::fopen(ansiPath.c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

std::string ReadBytes(const std::string& ansiPath) {
  std::ifstream in(ansiPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& ansiPath, const std::string& bytes) {
  std::ofstream out(ansiPath, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << ansiPath;
}

std::string NoiseBytes(std::size_t size) {
  std::mt19937 generator(20240601);
  std::string bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>(generator() & 0xFF);
  return bytes;
}

}  // namespace quill::store::testing
