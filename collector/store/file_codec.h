#pragma once
// The encrypted database file: the plain file's bytes under AES-128 in ECB mode with a fixed key, no header,
// no padding, same length as the plain file.
//
// The cipher covers the first (size + 1) - ((size + 1) % 16) bytes of the file's bytes followed by one zero
// byte; bytes past that stay as they are. So a file of 16n bytes is covered whole, one of 16n + 1 .. 16n + 14
// keeps its last bytes in the clear, and one of 16n + 15 is covered together with the zero byte, of which
// the result keeps only the first 16n + 15 bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "collector/store/rijndael.h"
#include "collector/store/temp_db_copy.h"

namespace quill::store {

enum class CodecDirection { Encode, Decode };

// Number of leading bytes the cipher rewrites in a file of `size` bytes (may include the appended zero).
constexpr std::size_t CodecProcessedLength(std::size_t size) { return (size + 1) - ((size + 1) % 16); }

// Shortest file the codec accepts: anything shorter leaves no whole block to process.
inline constexpr std::size_t kCodecMinimumSize = 15;

// False for sizes of 16n + 15 bytes, whose encoding does not decode back to the original.
constexpr bool IsReversibleSize(std::size_t size) { return size % 16 != 15; }

// Encodes or decodes `bytes` in place by the rule above. Returns false, with `bytes` unchanged and a
// one-line reason in *error (when given), for fewer than 15 bytes. An encoded 16n + 15-byte file lacks the
// last cipher byte that decoding would need, so it cannot be decoded back exactly (IsReversibleSize).
[[nodiscard]] bool TransformBytes(std::vector<std::uint8_t>& bytes, CodecDirection direction,
                                  std::string* error = nullptr, CipherEngine engine = CipherEngine::Auto);

// Reads inPath whole, transforms it and writes the result to outPath (which may be inPath). The input is
// never modified unless it is also the output. The output is written under a temporary name beside it and
// then moved into place, so a failed run never leaves a half-written file under outPath. On failure returns
// false with a one-line reason in *error (when given).
[[nodiscard]] bool TransformFile(const std::string& inPath, const std::string& outPath, CodecDirection direction,
                                 std::string* error);

// Decrypts encryptedPath into a new temporary "Aa_" file held by `copy`. Returns false when the input cannot be
// read or is shorter than 15 bytes, or the copy cannot be written; `copy` then holds no file.
[[nodiscard]] bool DecodeToTemp(TempDbCopy& copy, const std::string& encryptedPath);

// Encrypts the file at path and writes it back under the same name (the inverse of DecodeToTemp).
bool EncodeInPlace(const std::string& path);

}  // namespace quill::store
