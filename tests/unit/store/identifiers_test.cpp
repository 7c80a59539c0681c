// GUID texts and the processor-based key, with fixed system answers and with the real system.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "collector/store/identifiers.h"
#include "tests/support/fake_system_info.h"

namespace quill::store::testing {
namespace {

using quill::testing::FakeSystemInfo;

TEST(Identifiers, FormatTheSystemsGuidAndCpuIdValues) {
  FakeSystemInfo system;
  system.guid = {0x0123ABCDu, 0x4567, 0x89EF, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};
  EXPECT_EQ(NewGuidText(system), "0123ABCD-4567-89EF-0123-456789ABCDEF");
  system.guid = {0x0000000Au, 0x000B, 0x000C, {0x0D, 0, 0, 0, 0, 0, 0, 0x0E}};
  EXPECT_EQ(NewGuidText(system), "0000000A-000B-000C-0D00-00000000000E");
  EXPECT_EQ(NewShortGuidText(system), "0000000A");
  system.guid.data1 = 0xFEDCBA98u;
  EXPECT_EQ(NewShortGuidText(system), "FEDCBA98");

  system.leaf1 = {0x000906EAu, 0x11111111u, 0x22222222u, 0xBFEBFBFFu};  // eax, ebx, ecx, edx
  system.leaf3 = {0x00000001u, 0x33333333u, 0x44444444u, 0x0000ABCDu};
  EXPECT_EQ(ProcessorIdText(system), "bfebfbff000906ea0000abcd00000001");
  ASSERT_EQ(system.cpuIdCalls.size(), 2u);
  EXPECT_EQ(system.cpuIdCalls[0].leaf, 1u);
  EXPECT_EQ(system.cpuIdCalls[0].subleaf, 0u);
  EXPECT_EQ(system.cpuIdCalls[1].leaf, 3u);
  EXPECT_EQ(system.cpuIdCalls[1].subleaf, 0u);
}

TEST(Identifiers, AFailedGuidGivesEachOperationsPreviousValue) {
  FakeSystemInfo system;
  system.guid = {0x11111111u, 0x2222, 0x3333, {4, 4, 5, 5, 5, 5, 5, 5}};
  const std::string full = NewGuidText(system);
  system.guid.data1 = 0x99999999u;
  const std::string shortText = NewShortGuidText(system);
  ASSERT_EQ(full, "11111111-2222-3333-0404-050505050505");
  ASSERT_EQ(shortText, "99999999");

  system.guidFails = true;
  EXPECT_EQ(NewGuidText(system), full);
  EXPECT_EQ(NewShortGuidText(system), shortText);
}

TEST(Identifiers, RealSystemGivesFreshGuidsAndAStableProcessorKey) {
  platform::SystemInfo& system = platform::SystemInformation();
  const std::regex guidPattern("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
  const std::string a = NewGuidText(system);
  const std::string b = NewGuidText(system);
  EXPECT_TRUE(std::regex_match(a, guidPattern)) << a;
  EXPECT_TRUE(std::regex_match(b, guidPattern)) << b;
  EXPECT_NE(a, b);
  const std::string shortText = NewShortGuidText(system);
  EXPECT_TRUE(std::regex_match(shortText, std::regex("[0-9A-F]{8}"))) << shortText;

  const std::string processor = ProcessorIdText(system);
  EXPECT_TRUE(std::regex_match(processor, std::regex("[0-9a-f]{32}"))) << processor;
  EXPECT_NE(processor, std::string(32, '0'));
  EXPECT_EQ(ProcessorIdText(system), processor);
}

}  // namespace
}  // namespace quill::store::testing
