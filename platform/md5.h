#pragma once
// MD5 (RFC 1321) from a well-kept implementation: the CNG provider on Windows, OpenSSL natively. The tray
// agent sends the digest of its exit password; the server compares digests, nothing here relies on MD5 for
// secrecy.
#include <array>
#include <cstdint>
#include <string_view>

namespace quill::platform {

struct [[nodiscard]] Md5Result {
  bool ok = false;
  std::uint32_t systemError = 0;  // the provider's status code when !ok
  std::array<std::uint8_t, 16> digest{};
};

Md5Result Md5(std::string_view bytes);

}  // namespace quill::platform
