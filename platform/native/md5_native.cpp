// MD5 from OpenSSL's EVP interface.
#include <openssl/err.h>
#include <openssl/evp.h>

#include "platform/md5.h"

namespace quill::platform {

Md5Result Md5(std::string_view bytes) {
  Md5Result result;
  unsigned int size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), result.digest.data(), &size, EVP_md5(), nullptr) ||
      size != result.digest.size()) {
    result.systemError = static_cast<std::uint32_t>(ERR_get_error());
    result.digest.fill(0);
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace quill::platform
