// The window programs' single-instance mutex: the first claim of a name wins while its holder lives, and the
// name is the executable's base name.
#include "platform/win32/instance_mutex.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quill::platform::win32 {
namespace {

std::wstring UniqueName(const wchar_t* what) {
  return std::wstring(L"QuillTest.") + what + L"." + std::to_wstring(GetCurrentProcessId());
}

TEST(InstanceMutex, OnlyTheFirstClaimWinsWhileItsHolderLives) {
  const std::wstring name = UniqueName(L"single");
  auto first = std::make_unique<InstanceMutex>(name);
  ASSERT_TRUE(first->Claim());

  InstanceMutex second(name);
  EXPECT_FALSE(second.Claim());
  InstanceMutex other(UniqueName(L"other"));
  EXPECT_TRUE(other.Claim());

  // The first holder gone (its program ended), the next start runs: the refused claim, still alive, keeps no
  // handle that would hold the name.
  first.reset();
  InstanceMutex next(name);
  EXPECT_TRUE(next.Claim());
}

TEST(ExecutableBaseName, IsTheProgramFileNameWithoutItsExtension) {
  std::wstring expected;
  for (const char* c = QUILL_PROGRAM_FILE_NAME; *c; ++c) expected.push_back(static_cast<wchar_t>(*c));
  expected.resize(expected.rfind(L'.'));
  EXPECT_EQ(ExecutableBaseName(L"fallback"), expected);
}

}  // namespace
}  // namespace quill::platform::win32
