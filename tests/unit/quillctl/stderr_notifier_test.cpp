// quillctl's notifier: what the collector would show in a message box is one UTF-8 line.
#include "tools/quillctl/stderr_notifier.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace quill::tools {
namespace {

std::string Written(const std::wstring& text, const std::wstring& caption) {
  std::FILE* out = std::tmpfile();
  if (!out) return "(no temporary file)";
  StderrNotifier notifier(out);
  notifier.Notify(text, caption);
  std::rewind(out);
  std::string bytes;
  for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) bytes.push_back(static_cast<char>(c));
  std::fclose(out);
  return bytes;
}

TEST(StderrNotifier, WritesOneUtf8LinePerMessage) {
  EXPECT_EQ(Written(L"操作权限不够！", L"系统提示"),
            "quillctl: \xE7\xB3\xBB\xE7\xBB\x9F\xE6\x8F\x90\xE7\xA4\xBA: "
            "\xE6\x93\x8D\xE4\xBD\x9C\xE6\x9D\x83\xE9\x99\x90\xE4\xB8\x8D\xE5\xA4\x9F\xEF\xBC\x81\n");
  EXPECT_EQ(Written(L"first\r\nsecond\nthird", L""), "quillctl: first  second third\n");
}

}  // namespace
}  // namespace quill::tools
