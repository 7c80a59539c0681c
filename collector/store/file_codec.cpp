#include "collector/store/file_codec.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "platform/unique_file.h"

namespace quill::store {
namespace {

// The fixed key: these 16 ASCII characters are the key bytes, without terminator.
constexpr char kKey[] = "CodeKey-41305276";
static_assert(sizeof kKey == 16 + 1);
constexpr unsigned char kZeroChain[16] = {};

using platform::CloseFile;
using platform::OpenFile;
using platform::UniqueFile;

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string* error) {
  UniqueFile file = OpenFile(path, "rb");
  if (!file) {
    SetError(error, "cannot open input file " + Quoted(path));
    return false;
  }
  // The size is only a hint for one allocation (with room for the zero byte the rule appends); reading
  // goes on to the real end, so a file that changes size, or exceeds what ftell can report, still reads.
  std::size_t hint = 0;
  if (std::fseek(file.get(), 0, SEEK_END) == 0) {
    long end = std::ftell(file.get());
    if (end > 0) hint = static_cast<std::size_t>(end);
  }
  std::rewind(file.get());
  bytes.clear();
  bytes.reserve(hint + 1);
  std::size_t step = hint + 1;
  for (;;) {
    const std::size_t old = bytes.size();
    bytes.resize(old + step);
    const std::size_t got = std::fread(bytes.data() + old, 1, step, file.get());
    bytes.resize(old + got);
    if (got < step) break;
    step = std::size_t{1} << 20;
  }
  if (std::ferror(file.get())) {
    SetError(error, "cannot read input file " + Quoted(path));
    return false;
  }
  return true;
}

enum class WriteResult { Written, CannotCreate, CannotWrite };

// Writes all bytes; on failure removes whatever part of the file was written.
WriteResult WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  UniqueFile file = OpenFile(path, "wb");
  if (!file) return WriteResult::CannotCreate;
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  const bool closed = CloseFile(file);
  if (written && closed) return WriteResult::Written;
  std::remove(path.c_str());
  return WriteResult::CannotWrite;
}

}  // namespace

bool TransformBytes(std::vector<std::uint8_t>& bytes, CodecDirection direction, std::string* error,
                    CipherEngine engine) {
  const std::size_t size = bytes.size();
  if (size < kCodecMinimumSize) {
    SetError(error, std::to_string(size) + " bytes is too short: at least 15 bytes are needed");
    return false;
  }
  const std::size_t processed = CodecProcessedLength(size);
  Rijndael cipher(engine);
  cipher.MakeKey(kKey, kZeroChain, 16, 16);
  // Only a size of 16n + 15 reaches into the appended zero byte. Encoding such a size drops the last cipher
  // byte, so it does not decode back exactly; the delivered format is defined that way and SQLite files are
  // never that size (they are whole pages).
  if (processed > size) bytes.push_back(0);
  if (direction == CodecDirection::Encode) {
    cipher.Encrypt(bytes.data(), bytes.data(), processed);
  } else {
    cipher.Decrypt(bytes.data(), bytes.data(), processed);
  }
  bytes.resize(size);
  return true;
}

bool TransformFile(const std::string& inPath, const std::string& outPath, CodecDirection direction,
                   std::string* error) {
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(inPath, bytes, error)) return false;
  std::string reason;
  if (!TransformBytes(bytes, direction, &reason)) {
    SetError(error, "input file " + Quoted(inPath) + ": " + reason);
    return false;
  }

  const std::string partial = outPath + ".partial";
  switch (WriteWholeFile(partial, bytes)) {
    case WriteResult::Written:
      break;
    case WriteResult::CannotCreate:
      SetError(error, "cannot create output file " + Quoted(partial));
      return false;
    case WriteResult::CannotWrite:
      SetError(error, "cannot write output file " + Quoted(partial));
      return false;
  }
  if (std::rename(partial.c_str(), outPath.c_str()) == 0) return true;
  // Windows will not rename onto an existing file: remove the old one first.
  if (std::remove(outPath.c_str()) != 0) {
    std::remove(partial.c_str());
    SetError(error, "cannot replace output file " + Quoted(outPath));
    return false;
  }
  if (std::rename(partial.c_str(), outPath.c_str()) == 0) return true;
  SetError(error, "cannot rename " + Quoted(partial) + " to " + Quoted(outPath) + "; the result is kept in " +
                      Quoted(partial));
  return false;
}

bool DecodeToTemp(TempDbCopy& copy, const std::string& encryptedPath) {
  if (!copy.Remove()) return false;
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(encryptedPath, bytes, nullptr)) return false;
  if (!TransformBytes(bytes, CodecDirection::Decode)) return false;
  if (!copy.NewFile()) return false;
  if (WriteWholeFile(copy.path(), bytes) != WriteResult::Written) {
    // No decrypted byte stayed on disk: what was written is gone, and the empty file the system created is
    // removed quietly.
    std::remove(copy.Release().c_str());
    return false;
  }
  return true;
}

bool EncodeInPlace(const std::string& path) { return TransformFile(path, path, CodecDirection::Encode, nullptr); }

}  // namespace quill::store
