// Hardware engine: the processor's AES instructions for 16-byte blocks. Only these functions are compiled
// for the AES instruction set (target attribute), so the rest of the program still runs on processors
// without it; the caller checks HardwareAesAvailable() first.
#include <immintrin.h>

#include "collector/store/rijndael_engine.h"
#include "platform/cpuid.h"

// The 32-bit Windows ABI only promises 4-byte stack alignment, and the vector spills below need 16.
#if defined(__i386__)
#define QUILL_REALIGN_STACK __attribute__((force_align_arg_pointer))
#else
#define QUILL_REALIGN_STACK
#endif
#define QUILL_AESNI_FUNCTION __attribute__((target("aes,sse2,ssse3,sse4.1"))) QUILL_REALIGN_STACK

namespace quill::store::rijndael_detail {
namespace {

// Eight independent blocks keep the AES unit busy: one round instruction has a latency of several cycles
// but a new one can start every cycle.
constexpr std::size_t kLanes = 8;

QUILL_AESNI_FUNCTION inline void LoadKeys(const std::uint32_t* words, int rounds, __m128i* keys) {
  for (int r = 0; r <= rounds; ++r) keys[r] = _mm_load_si128(reinterpret_cast<const __m128i*>(words + 4 * r));
}

template <bool Encrypt>
QUILL_AESNI_FUNCTION inline __m128i Round(__m128i block, __m128i key) {
  if constexpr (Encrypt) {
    return _mm_aesenc_si128(block, key);
  } else {
    return _mm_aesdec_si128(block, key);
  }
}

template <bool Encrypt>
QUILL_AESNI_FUNCTION inline __m128i LastRound(__m128i block, __m128i key) {
  if constexpr (Encrypt) {
    return _mm_aesenclast_si128(block, key);
  } else {
    return _mm_aesdeclast_si128(block, key);
  }
}

// The round count is a template argument so that the round loop unrolls and each round key can stay in a
// register where the register file allows.
template <int Rounds, bool Encrypt>
QUILL_AESNI_FUNCTION void RunBlocks(const KeySchedule& schedule, const std::uint8_t* in, std::uint8_t* out,
                                    std::size_t blocks) {
  __m128i keys[Rounds + 1];
  // The decryption schedule already holds the InvMixColumns-transformed keys that AESDEC expects.
  LoadKeys(Encrypt ? schedule.encrypt : schedule.decrypt, Rounds, keys);
  auto* src = reinterpret_cast<const __m128i*>(in);
  auto* dst = reinterpret_cast<__m128i*>(out);
  for (; blocks >= kLanes; blocks -= kLanes, src += kLanes, dst += kLanes) {
    __m128i b[kLanes];
#pragma GCC unroll 8
    for (std::size_t i = 0; i < kLanes; ++i) b[i] = _mm_xor_si128(_mm_loadu_si128(src + i), keys[0]);
#pragma GCC unroll 14
    for (int r = 1; r < Rounds; ++r) {
#pragma GCC unroll 8
      for (std::size_t i = 0; i < kLanes; ++i) b[i] = Round<Encrypt>(b[i], keys[r]);
    }
#pragma GCC unroll 8
    for (std::size_t i = 0; i < kLanes; ++i) _mm_storeu_si128(dst + i, LastRound<Encrypt>(b[i], keys[Rounds]));
  }
  for (; blocks > 0; --blocks, ++src, ++dst) {
    __m128i b = _mm_xor_si128(_mm_loadu_si128(src), keys[0]);
#pragma GCC unroll 14
    for (int r = 1; r < Rounds; ++r) b = Round<Encrypt>(b, keys[r]);
    _mm_storeu_si128(dst, LastRound<Encrypt>(b, keys[Rounds]));
  }
}

template <bool Encrypt>
void Dispatch(const KeySchedule& schedule, const std::uint8_t* in, std::uint8_t* out, std::size_t blocks) {
  switch (schedule.rounds) {
    case 10:
      RunBlocks<10, Encrypt>(schedule, in, out, blocks);
      break;
    case 12:
      RunBlocks<12, Encrypt>(schedule, in, out, blocks);
      break;
    default:
      RunBlocks<14, Encrypt>(schedule, in, out, blocks);
      break;
  }
}

}  // namespace

void EncryptBlocksAesNi(const KeySchedule& schedule, const std::uint8_t* in, std::uint8_t* out, std::size_t blocks) {
  Dispatch<true>(schedule, in, out, blocks);
}

void DecryptBlocksAesNi(const KeySchedule& schedule, const std::uint8_t* in, std::uint8_t* out, std::size_t blocks) {
  Dispatch<false>(schedule, in, out, blocks);
}

bool HardwareAesAvailable() {
  static const bool available = [] {
    // Processor identification, not an operating-system service: what matters is the real processor, so
    // this bypasses the system-information seam (a fake one must never make us execute instructions the CPU
    // lacks).
    if (platform::ReadCpuId(0, 0).eax < 1) return false;
    platform::CpuIdRegisters features = platform::ReadCpuId(1, 0);
    const bool aes = (features.ecx >> 25) & 1;
    const bool sse41 = (features.ecx >> 19) & 1;
    const bool ssse3 = (features.ecx >> 9) & 1;
    const bool sse2 = (features.edx >> 26) & 1;
    return aes && sse41 && ssse3 && sse2;
  }();
  return available;
}

}  // namespace quill::store::rijndael_detail
