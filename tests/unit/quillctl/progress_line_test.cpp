// The progress count of long runs: which counts are shown, how the line is rewritten and ended.
#include "tools/quillctl/progress_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quill::tools {
namespace {

TEST(ProgressLineTest, ShowsEveryNthCountOnOneRewrittenLine) {
  struct Case {
    const char* what;
    int every;
    std::vector<int> counts;
    int finish;
    std::string expected;
  } cases[] = {
      {"a short run shows nothing", 1000, {1, 2, 999}, 999, ""},
      {"every thousandth, then the final count over the dots",
       1000,
       {999, 1000, 1001, 2000, 2500},
       2500,
       "\rcollected 1,000 items...\rcollected 2,000 items...\rcollected 2,500 items   \n"},
      {"counts that gain a digit", 4, {4, 8, 9, 10, 11, 12}, 12,
       "\rcollected 4 items...\rcollected 8 items...\rcollected 12 items...\rcollected 12 items   \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string written;
    ProgressLine line([&written](const std::string& text) { written += text; }, c.every);
    for (int n : c.counts) line.Count(n);
    line.Finish(c.finish);
    EXPECT_EQ(written, c.expected);
  }
}

TEST(ProgressLineTest, GroupsDigitsByThousands) {
  const std::pair<long long, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {12000, "12,000"}, {100000, "100,000"}, {1234567, "1,234,567"},
      {-4500, "-4,500"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(GroupedDigits(number), text) << number;
}

}  // namespace
}  // namespace quill::tools
