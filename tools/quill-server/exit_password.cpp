#include "tools/quill-server/exit_password.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "tools/quill-server/text_encoding.h"

namespace quill::server {

std::string Md5Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr)) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) {
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 0x0F]);
  }
  return hex;
}

ExitPassword::ExitPassword(const std::optional<std::string>& utf8Password) {
  if (utf8Password) digest_ = Md5Hex(Utf8ToGbk(*utf8Password));
}

bool ExitPassword::Accepts(std::string_view digestHex) const {
  if (!digest_ || digest_->size() != 32 || digestHex.size() != digest_->size()) return false;
  // Constant time, so the reply time tells nothing about how much of a guess was right.
  return CRYPTO_memcmp(digest_->data(), digestHex.data(), digest_->size()) == 0;
}

}  // namespace quill::server
