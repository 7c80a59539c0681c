#include "collector/analysis/analysis_key.h"

#include <chrono>
#include <cstdio>


namespace quill::analysis {

std::string FormatAnalysisKey(std::uint32_t random1, std::uint32_t random2, std::uint32_t random3,
                              std::int64_t unixSeconds, std::uint64_t clockCount) {
  // Ten digits hold the seconds until the year 2286; a clock set before 1970 must not bring in a minus sign.
  constexpr std::int64_t kTenDigits = 10000000000;
  std::int64_t seconds = unixSeconds % kTenDigits;
  if (seconds < 0) seconds += kTenDigits;
  char key[64];
  std::snprintf(key, sizeof key, "%04u%04u%04u%010lld%08llu", static_cast<unsigned>(random1 % 9999),
                static_cast<unsigned>(random2 % 9999), static_cast<unsigned>(random3 % 9999),
                static_cast<long long>(seconds), static_cast<unsigned long long>(clockCount % 99999999));
  return key;
}

AnalysisKeyMaker::AnalysisKeyMaker(platform::Clock& clock) : clock_(clock) {
  std::random_device device;
  std::seed_seq seed{device(), device(),
                     static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())};
  random_.seed(seed);
}

std::string AnalysisKeyMaker::Next() {
  const std::uint32_t a = random_();
  const std::uint32_t b = random_();
  const std::uint32_t c = random_();
  const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return FormatAnalysisKey(a, b, c, clock_.UnixTimeNow(), ticks);
}

}  // namespace quill::analysis
