// The MD5 seam of this build (CNG under Wine, OpenSSL natively) against digests computed with `openssl dgst
// -md5`: the RFC 1321 test suite, GBK passwords, and an input longer than one piece of the CNG feed.
#include "platform/md5.h"

#include <gtest/gtest.h>

#include "tray/exit_password_check.h"

namespace quill::platform {
namespace {

std::string HexOf(std::string_view bytes) {
  const Md5Result result = Md5(bytes);
  EXPECT_TRUE(result.ok) << result.systemError;
  return tray::LowerHex(result.digest);
}

TEST(Md5, MatchesOpensslOnKnownInputs) {
  struct Case {
    std::string input;
    const char* digest;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {"\xcd\xcb\xb3\xf6\xc3\xdc\xc2\xeb", "4a9f8b4b9434c1d89a9b50282fb131e2"},  // "退出密码" in GBK
      {"\xc3\xdc\xc2\xeb" "abc", "a704196326853bad2331891daae0d046"},             // "密码abc" in GBK
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(HexOf(c.input), c.digest);
  }
}

TEST(Md5, InputsLongerThanOneFeedPiece) {
  std::string input((1u << 20) + 1, '\0');
  for (std::size_t i = 0; i < input.size(); ++i) input[i] = static_cast<char>(i % 251);
  EXPECT_EQ(HexOf(input), "79b67c7fbf43b76e5b7f182328bdc4b6");
}

}  // namespace
}  // namespace quill::platform
