#include "collector/shell/config_line_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace quill::shell {
namespace {

using quill::testing::ScratchFolder;

struct LineCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;  // successive reads, the last one past the end
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

const std::string k254(254, 'a');
const std::string k255(255, 'a');

const LineCase kLineCases[] = {
    {"LfEnds", "one\ntwo\n", {"one", "two", ""}},
    {"CrLfEnds", "one\r\ntwo\r\n", {"one", "two", ""}},
    {"MixedEndsAndNoFinalEnd", "one\r\ntwo\nthree", {"one", "two", "three", ""}},
    {"EmptyLines", "\n\r\n\nx", {"", "", "", "x", ""}},
    {"EmptyFile", "", {"", ""}},
    {"LoneCrIsACharacter", "a\rb\r\n\r", {"a\rb", "\r", ""}},
    {"CrBeforeCrLfStays", "a\r\r\nb", {"a\r", "b"}},
    {"NulEndsTheValue", std::string("ab\0cd\nnext", 10), {"ab", "next"}},
    {"GbkBytesUnchanged",
     "\xD5\xC5\xC8\xFD\r\n\xB2\xBF\x5C\xC3\xC5\n",
     {"\xD5\xC5\xC8\xFD", "\xB2\xBF\x5C\xC3\xC5", ""}},
    {"LongLineCutAt255", k255 + std::string(45, 'b') + "\nnext", {k255, std::string(45, 'b'), "next", ""}},
    {"TwoFullReadsOfOneLine", k255 + k255 + "\r\nnext", {k255, k255, "", "next"}},
    // CR LF is one character toward the limit: 254 characters and the line end fit in one read.
    {"CrLfFitsAsOneCharacter", k254 + "\r\nnext", {k254, "next", ""}},
    {"LfAfter255IsTheNextRead", k255 + "\nnext", {k255, "", "next"}},
    {"CrLfAfter255IsTheNextRead", k255 + "\r\nnext", {k255, "", "next"}},
    {"LoneCrTakesTheLastPlace", k254 + "\rx\n", {k254 + "\r", "x", ""}},
    // Ctrl-Z (0x1A) ends text-mode input: nothing after it is read.
    {"CtrlZEndsTheInput", "8080\x1A", {"8080", ""}},
    {"NothingAfterCtrlZ", "host\n80\x1A" "90\nmore\n", {"host", "80", "", ""}},
    {"CtrlZAtTheStartOfALine", "a\r\n\x1A\r\nb\r\n", {"a", "", ""}},
    {"CrBeforeCtrlZStays", "a\r\x1A\n", {"a\r", ""}},
};

class ConfigLineReaderTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ConfigLineReaderTest, ReadsLinesAsTextModeWould) {
  ScratchFolder folder;
  ConfigLineReader reader(folder.Write("lines.txt", GetParam().bytes));
  ASSERT_TRUE(reader.IsOpen());
  for (std::size_t i = 0; i < GetParam().lines.size(); ++i)
    EXPECT_EQ(reader.ReadLine(), GetParam().lines[i]) << "read " << i;
}

INSTANTIATE_TEST_SUITE_P(Files, ConfigLineReaderTest, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigLineReader, MissingFileIsNotOpenAndReadsEmpty) {
  ScratchFolder folder;
  for (const std::string& path : {folder.PathOf("absent.txt"), std::string()}) {
    ConfigLineReader reader(path);
    EXPECT_FALSE(reader.IsOpen()) << path;
    EXPECT_EQ(reader.ReadLine(), "") << path;
  }
}

}  // namespace
}  // namespace quill::shell
