// Under Wine: the Win32 registry after the fixture import, the software readers over it, and the processes and
// file-version seams of the Win32 build.
#include <algorithm>
#include <cctype>

#include "collector/software/antivirus_probe.h"
#include "collector/software/software_sources.h"
#include "platform/file_version.h"
#include "platform/memory_registry.h"
#include "platform/processes.h"
#include "platform/system_info.h"
#include "platform/system_registry.h"
#include "registry_contract.h"
#include "test_support.h"

namespace quill::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(Win32, RegistryContract, ::testing::Values(RegistryBackend{"Win32", platform::SystemRegistry}),
                         BackendName);

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The fixture's products; the prefix lists some of its own, which are left out.
std::vector<software::InstalledSoftware> FixtureProducts(const software::SoftwareCollection& collection) {
  std::vector<software::InstalledSoftware> products;
  for (const software::InstalledSoftware& item : collection.Items()) {
    if (Lower(item.Name).find("quill") != std::string::npos || item.Name.rfind("Oracle ", 0) == 0) {
      products.push_back(item);
    }
  }
  return products;
}

TEST(RealRegistryReaders, GiveTheCollectionOfTheMemoryRegistryInWow64Mode) {
  ASSERT_TRUE(platform::SystemInformation().IsWow64Process()) << "the tests run as a 32-bit program on 64-bit Wine";
  FakeClock clock;
  RecordingDebugOutput debug;
  ScriptedWmi wmi;
  FixedProcesses processes;
  FixedFileVersions versions;

  software::SoftwareCollection fromMemory;
  software::RunSoftwareSources({FixtureMemoryRegistry(), wmi, processes, versions, clock, debug, true}, 0, fromMemory);
  software::SoftwareCollection fromWin32;
  software::RunSoftwareSources({platform::SystemRegistry(), wmi, processes, versions, clock, debug, true}, 0,
                               fromWin32);

  std::vector<software::InstalledSoftware> expected = FixtureProducts(fromMemory);
  std::vector<software::InstalledSoftware> actual = FixtureProducts(fromWin32);
  ASSERT_EQ(actual.size(), expected.size());
  ASSERT_GE(expected.size(), 20u);
  // Keys without a date value are dated by their last write: the import time here, the load time in memory.
  const std::string fallbackDates[] = {kFixtureDay, kFixtureDayDashed, software::CompactDate(kFixtureDay)};
  for (size_t i = 0; i < expected.size(); ++i) {
    if (std::find(std::begin(fallbackDates), std::end(fallbackDates), expected[i].InstallDate) !=
        std::end(fallbackDates)) {
      EXPECT_FALSE(actual[i].InstallDate.empty()) << expected[i].Name;
      actual[i].InstallDate = expected[i].InstallDate;
    }
    EXPECT_EQ(actual[i], expected[i]) << "item " << i;
  }
}

TEST(SystemProcesses, ListTheRunningTestProgram) {
  std::vector<std::string> names;
  ASSERT_TRUE(platform::SystemProcesses().ListExecutableNames(names));
  EXPECT_NE(std::find_if(names.begin(), names.end(),
                         [](const std::string& name) { return Lower(name) == "registry_contract_test.exe"; }),
            names.end());
}

TEST(SystemFileVersions, ReadTheFileVersionOfASystemLibrary) {
  std::string version;
  ASSERT_TRUE(platform::SystemFileVersions().ReadFileVersion("C:\\windows\\system32\\kernel32.dll", version));
  EXPECT_NE(version.find('.'), std::string::npos) << version;
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(version[0]))) << version;
  std::string kept = "kept";
  EXPECT_FALSE(platform::SystemFileVersions().ReadFileVersion("C:\\windows\\no-such-file.dll", kept));
  EXPECT_FALSE(platform::SystemFileVersions().ReadFileVersion("C:\\windows\\win.ini", kept));
  EXPECT_EQ(kept, "kept");
}

}  // namespace
}  // namespace quill::testing
