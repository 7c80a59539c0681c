// The native build has no adapters and no Windows version to report; the memory is Linux's.
#include <gtest/gtest.h>
#include <unistd.h>

#include "collector/hardware/adapters.h"
#include "platform/machine_facts.h"
#include "platform/network_adapters.h"

namespace quill::platform {
namespace {

TEST(NativeNetworkAdapters, ReportNoAdaptersAsWindowsDoesWithoutAny) {
  std::vector<NetworkAdapter> adapters(1);
  EXPECT_EQ(SystemNetworkAdapters().ListAdapters(adapters).code, kErrorNoData);
  EXPECT_EQ(adapters.size(), 1u) << "left untouched on failure";
  std::string server = "kept";
  EXPECT_EQ(SystemNetworkAdapters().FirstDnsServer(1, server).code, kErrorNoData);
  EXPECT_EQ(server, "kept");
  EXPECT_EQ(hardware::BuildAdapterList(SystemNetworkAdapters()), "");
}

TEST(NativeMachineFacts, NoWindowsVersionAndLinuxMemory) {
  WindowsVersion version{9, 9, 9, "kept", true};
  EXPECT_EQ(SystemMachineFacts().ReadWindowsVersion(version).code, kErrorNotSupported);
  EXPECT_EQ(version.servicePack, "kept");
  std::uint64_t bytes = 0;
  ASSERT_TRUE(SystemMachineFacts().ReadPhysicalMemory(bytes).ok());
  EXPECT_EQ(bytes, static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) * static_cast<std::uint64_t>(sysconf(_SC_PAGE_SIZE)));
}

}  // namespace
}  // namespace quill::platform
