// MD5 from the CNG provider (bcrypt), present since Windows Vista.
#include <windows.h>
#include <bcrypt.h>

#include <memory>
#include <type_traits>

#include "platform/md5.h"

namespace quill::platform {
namespace {

struct AlgorithmCloser {
  void operator()(BCRYPT_ALG_HANDLE handle) const { BCryptCloseAlgorithmProvider(handle, 0); }
};
struct HashDestroyer {
  void operator()(BCRYPT_HASH_HANDLE handle) const { BCryptDestroyHash(handle); }
};
using UniqueAlgorithm = std::unique_ptr<std::remove_pointer_t<BCRYPT_ALG_HANDLE>, AlgorithmCloser>;
using UniqueHash = std::unique_ptr<std::remove_pointer_t<BCRYPT_HASH_HANDLE>, HashDestroyer>;

Md5Result Failed(NTSTATUS status) {
  Md5Result result;
  result.systemError = static_cast<std::uint32_t>(status);
  return result;
}

}  // namespace

Md5Result Md5(std::string_view bytes) {
  BCRYPT_ALG_HANDLE rawAlgorithm = nullptr;
  NTSTATUS status = BCryptOpenAlgorithmProvider(&rawAlgorithm, BCRYPT_MD5_ALGORITHM, nullptr, 0);
  if (status < 0) return Failed(status);
  UniqueAlgorithm algorithm(rawAlgorithm);

  BCRYPT_HASH_HANDLE rawHash = nullptr;
  status = BCryptCreateHash(algorithm.get(), &rawHash, nullptr, 0, nullptr, 0, 0);
  if (status < 0) return Failed(status);
  UniqueHash hash(rawHash);

  // Fed in pieces: the length argument is a 32-bit count.
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  for (std::size_t offset = 0; offset < bytes.size(); offset += kPiece) {
    const std::size_t length = bytes.size() - offset < kPiece ? bytes.size() - offset : kPiece;
    // BCryptHashData only reads the input; its parameter is not const.
    auto* input = reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data() + offset));
    status = BCryptHashData(hash.get(), input, static_cast<ULONG>(length), 0);
    if (status < 0) return Failed(status);
  }

  Md5Result result;
  status = BCryptFinishHash(hash.get(), result.digest.data(), static_cast<ULONG>(result.digest.size()), 0);
  if (status < 0) return Failed(status);
  result.ok = true;
  return result;
}

}  // namespace quill::platform
