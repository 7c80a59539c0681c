#pragma once
// Scripted adapter and machine-facts seams, with a record of what was asked.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/machine_facts.h"
#include "platform/network_adapters.h"

namespace quill::hardware::testing {

class FakeNetworkAdapters final : public platform::NetworkAdapters {
 public:
  std::vector<platform::NetworkAdapter> adapters;
  std::uint32_t listError = 0;                     // non-zero: the list query fails with it
  std::map<std::uint32_t, std::string> dnsServers;  // by interface index; other indexes fail
  std::vector<std::uint32_t> dnsQueries;

  platform::SystemStatus ListAdapters(std::vector<platform::NetworkAdapter>& out) override {
    if (listError != 0) return {listError};
    if (adapters.empty()) return {platform::kErrorNoData};
    out = adapters;
    return {};
  }
  platform::SystemStatus FirstDnsServer(std::uint32_t index, std::string& server) override {
    dnsQueries.push_back(index);
    auto found = dnsServers.find(index);
    if (found == dnsServers.end()) return {platform::kErrorNoData};
    server = found->second;
    return {};
  }
};

// An adapter whose texts tell its number: "Adapter n", "10.0.0.n", MAC 00-11-22-33-44-nn, index 100 + n.
inline platform::NetworkAdapter NumberedAdapter(int n) {
  platform::NetworkAdapter a;
  a.name = "{GUID-" + std::to_string(n) + "}";
  a.description = "Adapter " + std::to_string(n);
  a.hardwareAddress = {0x00, 0x11, 0x22, 0x33, 0x44, static_cast<std::uint8_t>(n)};
  a.dhcpEnabled = n % 2 == 1;
  a.ipAddress = "10.0.0." + std::to_string(n);
  a.ipMask = "255.255.255.0";
  a.gateway = "10.0.0.254";
  a.index = 100 + static_cast<std::uint32_t>(n);
  return a;
}

inline std::vector<platform::NetworkAdapter> NumberedAdapters(int count) {
  std::vector<platform::NetworkAdapter> list;
  for (int n = 1; n <= count; ++n) list.push_back(NumberedAdapter(n));
  return list;
}

class FakeMachineFacts final : public platform::MachineFacts {
 public:
  bool versionKnown = true;
  platform::WindowsVersion version{6, 1, 7601, "Service Pack 1", false};
  bool memoryKnown = true;
  std::uint64_t memoryBytes = 4096ull * 1024 * 1024;

  platform::SystemStatus ReadWindowsVersion(platform::WindowsVersion& out) override {
    if (!versionKnown) return {platform::kErrorNotSupported};
    out = version;
    return {};
  }
  platform::SystemStatus ReadPhysicalMemory(std::uint64_t& bytes) override {
    if (!memoryKnown) return {platform::kErrorNotSupported};
    bytes = memoryBytes;
    return {};
  }
};

}  // namespace quill::hardware::testing
