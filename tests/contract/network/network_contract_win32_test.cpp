// Under Wine: the IP Helper adapter seam against the system's other adapter listing (GetAdaptersAddresses) and
// the Linux interfaces Wine shows as adapters; the machine facts against the registry and the system.
// clang-format off
#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>
// clang-format on

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "collector/hardware/adapters.h"
#include "platform/machine_facts.h"
#include "platform/network_adapters.h"

namespace quill::platform {
namespace {

struct ListedAdapter {
  std::string name;
  std::vector<std::uint8_t> mac;
  std::uint32_t index = 0;
  std::vector<std::string> ipv4;
  std::string firstDnsIpv4;
};

std::string Ipv4Text(const SOCKET_ADDRESS& address) {
  if (!address.lpSockaddr || address.lpSockaddr->sa_family != AF_INET) return "";
  const auto* in = reinterpret_cast<const sockaddr_in*>(address.lpSockaddr);
  const auto* b = reinterpret_cast<const unsigned char*>(&in->sin_addr);
  char text[16];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
  return text;
}

// The adapters as GetAdaptersAddresses lists them: the system's second, independent answer.
std::vector<ListedAdapter> AddressesListing() {
  std::vector<unsigned char> buffer(16384);
  ULONG size = static_cast<ULONG>(buffer.size());
  const ULONG flags = GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST;
  ULONG result = GetAdaptersAddresses(AF_UNSPEC, flags, nullptr,
                                      reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
  if (result == ERROR_BUFFER_OVERFLOW) {
    buffer.resize(size);
    result = GetAdaptersAddresses(AF_UNSPEC, flags, nullptr, reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()),
                                  &size);
  }
  EXPECT_EQ(result, static_cast<ULONG>(ERROR_SUCCESS));
  std::vector<ListedAdapter> listed;
  if (result != ERROR_SUCCESS) return listed;
  for (auto* a = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()); a; a = a->Next) {
    if (a->IfType == IF_TYPE_SOFTWARE_LOOPBACK) continue;
    ListedAdapter entry;
    entry.name = a->AdapterName;
    entry.mac.assign(a->PhysicalAddress, a->PhysicalAddress + a->PhysicalAddressLength);
    entry.index = a->IfIndex;
    for (auto* u = a->FirstUnicastAddress; u; u = u->Next) {
      std::string ip = Ipv4Text(u->Address);
      if (!ip.empty()) entry.ipv4.push_back(ip);
    }
    for (auto* d = a->FirstDnsServerAddress; d && entry.firstDnsIpv4.empty(); d = d->Next) {
      entry.firstDnsIpv4 = Ipv4Text(d->Address);
    }
    listed.push_back(entry);
  }
  return listed;
}

// "name=02:fc:00:00:00:01;..." from the wrapper script; empty when the test runs without it.
std::vector<std::pair<std::string, std::string>> HostInterfaces() {
  std::vector<std::pair<std::string, std::string>> interfaces;
  const char* text = std::getenv("QUILL_HOST_INTERFACES");
  if (!text) return interfaces;
  std::string list = text;
  for (std::size_t start = 0; start < list.size();) {
    std::size_t end = list.find(';', start);
    if (end == std::string::npos) end = list.size();
    const std::string pair = list.substr(start, end - start);
    const std::size_t equals = pair.find('=');
    if (equals != std::string::npos) interfaces.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    start = end + 1;
  }
  return interfaces;
}

// "02:fc:00:00:00:01" as the adapter list writes it: "02-FC-00-00-00-01".
std::string MacTextOfLinux(std::string mac) {
  std::replace(mac.begin(), mac.end(), ':', '-');
  std::transform(mac.begin(), mac.end(), mac.begin(), [](unsigned char c) { return std::toupper(c); });
  return mac;
}

std::vector<NetworkAdapter> SeamAdapters() {
  std::vector<NetworkAdapter> adapters;
  const SystemStatus status = SystemNetworkAdapters().ListAdapters(adapters);
  EXPECT_TRUE(status.ok() || status.code == kErrorNoData) << "error " << status.code;
  return adapters;
}

TEST(IpHelperAdapters, AgreeWithTheSystemsOtherListing) {
  const std::vector<NetworkAdapter> adapters = SeamAdapters();
  const std::vector<ListedAdapter> listed = AddressesListing();
  for (const NetworkAdapter& adapter : adapters) {
    SCOPED_TRACE(adapter.description);
    auto same = std::find_if(listed.begin(), listed.end(),
                             [&](const ListedAdapter& l) { return l.index == adapter.index; });
    ASSERT_NE(same, listed.end()) << "index " << adapter.index;
    EXPECT_EQ(adapter.name, same->name);
    EXPECT_EQ(adapter.hardwareAddress, same->mac);
    if (adapter.ipAddress != "0.0.0.0") {
      EXPECT_NE(std::find(same->ipv4.begin(), same->ipv4.end(), adapter.ipAddress), same->ipv4.end())
          << adapter.ipAddress;
    }
    std::string dns = "untouched";
    const SystemStatus status = SystemNetworkAdapters().FirstDnsServer(adapter.index, dns);
    if (status.ok()) {
      EXPECT_EQ(dns, same->firstDnsIpv4);
    } else {
      EXPECT_EQ(dns, "untouched") << "error " << status.code;
    }
  }
}

TEST(IpHelperAdapters, ListTheLinuxInterfacesWineShows) {
  const auto interfaces = HostInterfaces();
  if (interfaces.empty()) GTEST_SKIP() << "run without the host's interface list";
  std::set<std::pair<std::string, std::string>> expected, seen;
  for (const auto& [name, mac] : interfaces) expected.insert({name, MacTextOfLinux(mac)});
  for (const NetworkAdapter& adapter : SeamAdapters()) {
    seen.insert({adapter.description, hardware::MacText(adapter.hardwareAddress)});
  }
  EXPECT_EQ(seen, expected);
}

TEST(IpHelperAdapters, RecordsCarryTheMacInItsTextFormat) {
  const std::vector<NetworkAdapter> adapters = SeamAdapters();
  const std::regex macFormat("[0-9A-F]{2}(-[0-9A-F]{2}){5}");
  std::string expectedList;
  for (std::size_t i = 0; i < adapters.size(); ++i) {
    hardware::AdapterRecord record;
    ASSERT_TRUE(hardware::ReadAdapter(SystemNetworkAdapters(), i, record));
    EXPECT_TRUE(std::regex_match(record.MacText, macFormat)) << record.MacText;
    EXPECT_EQ(record.AdapterName, adapters[i].name);
    EXPECT_TRUE(record.AddressMode == "Dynamic Address (DHCP)" || record.AddressMode == "Static IP");
    expectedList += (i ? "^" : "") + record.IpAddress + "#" + record.MacText;
  }
  hardware::AdapterRecord past;
  EXPECT_FALSE(hardware::ReadAdapter(SystemNetworkAdapters(), adapters.size(), past));
  EXPECT_EQ(hardware::BuildAdapterList(SystemNetworkAdapters()), expectedList);
}

TEST(IpHelperAdapters, UnknownInterfaceHasNoDnsServer) {
  std::string dns = "untouched";
  const SystemStatus status = SystemNetworkAdapters().FirstDnsServer(0x7FFFFFF0, dns);
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(dns, "untouched");
}

TEST(Win32MachineFacts, VersionAsTheRegistryRecordsIt) {
  WindowsVersion version;
  ASSERT_TRUE(SystemMachineFacts().ReadWindowsVersion(version).ok());
  EXPECT_GE(version.major, 5u);
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", 0,
                          KEY_READ | KEY_WOW64_64KEY, &key),
            ERROR_SUCCESS);
  char build[32] = {};
  DWORD size = sizeof build - 1;
  const LONG read = RegQueryValueExA(key, "CurrentBuildNumber", nullptr, nullptr, reinterpret_cast<BYTE*>(build), &size);
  RegCloseKey(key);
  ASSERT_EQ(read, ERROR_SUCCESS);
  EXPECT_EQ(version.build, static_cast<std::uint32_t>(std::strtoul(build, nullptr, 10)));
}

TEST(Win32MachineFacts, Memory) {
  std::uint64_t bytes = 0;
  ASSERT_TRUE(SystemMachineFacts().ReadPhysicalMemory(bytes).ok());
  EXPECT_GT(bytes, 64ull * 1024 * 1024);
}

}  // namespace
}  // namespace quill::platform
