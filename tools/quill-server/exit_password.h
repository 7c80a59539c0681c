#pragma once
// The exit-password check of the tray agent. The agent sends the MD5 digest of the password bytes as typed in
// the system code page (GBK), as 32 lower-case hex digits; the configured password is therefore hashed from
// its GBK form, so a password with Chinese characters is accepted too.
#include <optional>
#include <string>
#include <string_view>

namespace quill::server {

// MD5 of the bytes as 32 lower-case hex digits.
std::string Md5Hex(std::string_view bytes);

class ExitPassword {
 public:
  // Without a password every check fails.
  explicit ExitPassword(const std::optional<std::string>& utf8Password);

  // True when the digest text equals the configured password's digest exactly.
  bool Accepts(std::string_view digestHex) const;
  bool Configured() const { return digest_.has_value(); }

 private:
  std::optional<std::string> digest_;
};

}  // namespace quill::server
