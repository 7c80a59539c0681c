#pragma once
// Row keys of the analysis table: 30 digits, "%04d%04d%04d%010d%08d" of three pseudo-random numbers below
// 9999, the time in seconds since 1970 and the processor's clock count below 99999999.
#include <cstdint>
#include <random>
#include <string>

#include "platform/clock.h"

namespace quill::analysis {

// Formats the key from raw values, reducing each into its field so the key always has 30 digits.
std::string FormatAnalysisKey(std::uint32_t random1, std::uint32_t random2, std::uint32_t random3,
                              std::int64_t unixSeconds, std::uint64_t clockCount);

// Makes keys from its own pseudo-random sequence, the clock's time and the steady clock's tick count.
class AnalysisKeyMaker {
 public:
  explicit AnalysisKeyMaker(platform::Clock& clock);
  std::string Next();

 private:
  platform::Clock& clock_;
  std::mt19937 random_;
};

}  // namespace quill::analysis
