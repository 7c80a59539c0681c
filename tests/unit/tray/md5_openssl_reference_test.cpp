// Natively: the MD5 seam against OpenSSL's digest fed in small pieces, for every length around the 64-byte
// block boundaries where padding mistakes show.
#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <memory>

#include "platform/md5.h"

namespace quill::platform {
namespace {

std::array<std::uint8_t, 16> IncrementalMd5(const std::string& bytes) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  std::array<std::uint8_t, 16> digest{};
  EXPECT_TRUE(EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr));
  for (std::size_t offset = 0; offset < bytes.size(); offset += 7) {
    EXPECT_TRUE(EVP_DigestUpdate(context.get(), bytes.data() + offset, std::min<std::size_t>(7, bytes.size() - offset)));
  }
  unsigned int size = 0;
  EXPECT_TRUE(EVP_DigestFinal_ex(context.get(), digest.data(), &size));
  EXPECT_EQ(size, 16u);
  return digest;
}

TEST(Md5, AgreesWithOpensslForEveryLengthUpTo300) {
  std::string input;
  for (std::size_t length = 0; length <= 300; ++length) {
    SCOPED_TRACE(length);
    const Md5Result result = Md5(input);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.digest, IncrementalMd5(input));
    input.push_back(static_cast<char>((length * 131 + 7) & 0xFF));
  }
}

}  // namespace
}  // namespace quill::platform
