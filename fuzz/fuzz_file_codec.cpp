// The encrypted database file as the collector meets it at start-up: any bytes (0 to a few MiB) are
// decrypted to a temporary copy and loaded into the working database, whose keyword rules the analysis then
// reads and matches against. A file that is not a sound database is refused, the copy never stays behind,
// and nothing crashes. The first byte picks whether the rest is the encrypted file itself or a plain file
// that is encrypted first (which lets the fuzzer reach SQLite's side with mutated databases).
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "collector/analysis/software_analyzer.h"
#include "collector/store/file_codec.h"
#include "collector/store/load_or_save.h"
#include "collector/store/sqlite_owners.h"
#include "collector/store/work_db.h"
#include "collector/store/work_db_startup.h"
#include "fuzz/fuzz_support.h"
#include "tests/support/recording_notifier.h"
#include "platform/clock.h"

namespace {

using quill::fuzz::Require;
using quill::fuzz::ScratchFolder;
namespace store = quill::store;

// A fixed moment; pauses return at once.
class FixedClock final : public quill::platform::Clock {
 public:
  quill::platform::LocalTime Now() override { return {2024, 5, 6, 7, 8, 9}; }
  std::int64_t UnixTimeNow() override { return 1714979289; }
  quill::platform::LocalTime ToLocalTime(std::int64_t) override { return Now(); }
  void Sleep(unsigned) override {}
};

std::vector<std::uint8_t> Transformed(std::vector<std::uint8_t> bytes, store::CodecDirection direction,
                                      store::CipherEngine engine) {
  const std::vector<std::uint8_t> before = bytes;
  const bool done = store::TransformBytes(bytes, direction, nullptr, engine);
  Require(done == (before.size() >= store::kCodecMinimumSize), "the codec's size limit");
  Require(bytes.size() == before.size(), "the codec changed the length");
  if (!done) Require(bytes == before, "a refused transform changed the bytes");
  return bytes;
}

// Both cipher engines give the same bytes, and encoding then decoding gives back every reversible size.
std::vector<std::uint8_t> CheckedEncode(const std::vector<std::uint8_t>& plain) {
  using store::CipherEngine;
  using store::CodecDirection;
  const std::vector<std::uint8_t> encoded = Transformed(plain, CodecDirection::Encode, CipherEngine::Auto);
  Require(encoded == Transformed(plain, CodecDirection::Encode, CipherEngine::Portable),
          "the cipher engines encode differently");
  const std::vector<std::uint8_t> decoded = Transformed(encoded, CodecDirection::Decode, CipherEngine::Auto);
  Require(decoded == Transformed(encoded, CodecDirection::Decode, CipherEngine::Portable),
          "the cipher engines decode differently");
  if (store::IsReversibleSize(plain.size())) Require(decoded == plain, "decoding does not undo encoding");
  return encoded;
}

bool NoDecryptedCopyLeft() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder::Instance().Directory(), ignored))
    if (entry.path().filename().string().rfind("Aa_", 0) == 0) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool plainInput = (data[0] & 1) != 0;
  const std::vector<std::uint8_t> rest(data + 1, data + size);
  const std::vector<std::uint8_t> encrypted = plainInput ? CheckedEncode(rest) : rest;
  if (!plainInput) (void)CheckedEncode(rest);

  const ScratchFolder& folder = ScratchFolder::Instance();
  folder.Clear();
  const std::string encryptedPath =
      folder.Write("Quillbase.Dll", std::string_view(reinterpret_cast<const char*>(encrypted.data()), encrypted.size()));

  // The file path of the codec gives what its byte path gives.
  const std::string decodedPath = folder.PathOf("decoded.db");
  const bool fileDecoded = store::TransformFile(encryptedPath, decodedPath, store::CodecDirection::Decode, nullptr);
  Require(fileDecoded == (encrypted.size() >= store::kCodecMinimumSize), "TransformFile's size limit");
  if (fileDecoded) {
    std::vector<std::uint8_t> expected = encrypted;
    (void)store::TransformBytes(expected, store::CodecDirection::Decode);
    const std::string written = folder.Read(decodedPath);
    Require(written == std::string(expected.begin(), expected.end()), "TransformFile wrote other bytes");
  }

  // A connection holding something keeps it when the load is refused.
  {
    sqlite3* opened = nullptr;
    Require(sqlite3_open(":memory:", &opened) == SQLITE_OK, "no in-memory database");
    store::SqliteConnection connection(opened);
    Require(sqlite3_exec(connection.get(), "CREATE TABLE Kept(x); INSERT INTO Kept VALUES(1)", nullptr, nullptr,
                         nullptr) == SQLITE_OK,
            "cannot prepare the connection");
    if (fileDecoded && store::LoadOrSave(connection.get(), decodedPath, store::kLoadFromFile) != 1) {
      store::TableResult kept = store::QueryTable(connection.get(), "SELECT x FROM Kept");
      Require(kept.Code() == SQLITE_OK && kept.Rows() == 1 && kept.Cell(0, 0) == "1",
              "a refused load changed the connection");
    }
  }

  FixedClock clock;
  quill::fuzz::ScratchTempFiles tempFiles;
  quill::testing::RecordingNotifier notifier;
  const store::WorkDbStart start = store::StartWorkDb(encryptedPath, clock, tempFiles, notifier);
  Require(start.copyLeftBehind.empty() && NoDecryptedCopyLeft(), "the decrypted copy stayed behind");
  Require(start.loaded == notifier.messages.empty(), "a failed start-up was not told, or a good one was");
  if (start.loaded) {
    Require(store::WorkDb() != nullptr, "loaded without a working connection");
    // The catalog's rules are as untrusted as the rest of the file.
    quill::analysis::SoftwareAnalyzer analyzer(clock);
    if (analyzer.LoadKeywords()) {
      (void)analyzer.Match("Microsoft Office Professional", "16.0.4266");
      (void)analyzer.Match("\xCB\xD1\xB9\xB7", "");
    }
    (void)analyzer.AnalysisExportText();
  }
  store::CloseWorkDb();
  return 0;
}
