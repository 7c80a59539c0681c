#pragma once
// Helpers shared by the codec tests: deterministic and random test bytes, hex text, SHA-256 (OpenSSL
// natively, the Windows CNG provider in the Windows build).
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace quill::store::testing {

using Bytes = std::vector<std::uint8_t>;

// The sequence make_expected.py reproduces: a 32-bit linear congruential generator seeded with the size,
// each byte its top eight bits.
inline Bytes TestBytes(std::size_t size) {
  std::uint32_t x = static_cast<std::uint32_t>(size);
  Bytes out(size);
  for (auto& b : out) {
    x = x * 1664525u + 1013904223u;
    b = static_cast<std::uint8_t>(x >> 24);
  }
  return out;
}

inline Bytes RandomBytes(std::size_t size, std::uint32_t seed) {
  std::mt19937 engine(seed);
  Bytes out(size);
  for (auto& b : out) b = static_cast<std::uint8_t>(engine());
  return out;
}

inline std::string ToHex(const std::uint8_t* data, std::size_t size) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    text.push_back(digits[data[i] >> 4]);
    text.push_back(digits[data[i] & 15]);
  }
  return text;
}
inline std::string ToHex(const Bytes& bytes) { return ToHex(bytes.data(), bytes.size()); }

inline Bytes FromHex(const std::string& hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

// Lower-case hex SHA-256 of the bytes; "" if the hashing library fails.
std::string Sha256Hex(const Bytes& bytes);

}  // namespace quill::store::testing
