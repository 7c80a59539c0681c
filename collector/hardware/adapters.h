#pragma once
// The network adapters as the computer key, the adapter list of the upload and the hardware record see them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/network_adapters.h"

namespace quill::hardware {

// One network adapter. Each field holds at most its width less one bytes (room for the terminator of the
// fixed-width record these texts are sized after); longer texts are cut to fit, between two characters.
struct AdapterRecord {
  static constexpr std::size_t kAdapterNameWidth = 128;
  static constexpr std::size_t kDescriptionWidth = 64;
  static constexpr std::size_t kMacTextWidth = 32;
  static constexpr std::size_t kAddressModeWidth = 32;
  static constexpr std::size_t kIpAddressWidth = 32;
  static constexpr std::size_t kIpMaskWidth = 32;
  static constexpr std::size_t kDnsServerWidth = 32;
  static constexpr std::size_t kGatewayWidth = 32;

  std::string AdapterName;
  std::string Description;
  std::string MacText;      // the first six address bytes as "%02X-%02X-%02X-%02X-%02X-%02X"
  std::string AddressMode;  // kDhcpAddressMode or kStaticAddressMode
  std::string IpAddress;
  std::string IpMask;
  std::string DnsServer;  // only written when the adapter's DNS query succeeds
  std::string Gateway;

  bool operator==(const AdapterRecord&) const = default;
};

inline constexpr char kDhcpAddressMode[] = "Dynamic Address (DHCP)";
inline constexpr char kStaticAddressMode[] = "Static IP";

// The first six bytes of a hardware address as upper-case hex pairs joined by "-"; missing bytes read as 00.
std::string MacText(const std::vector<std::uint8_t>& hardwareAddress);

// Fills `record` from the adapter at position `index` (from 0) of the system's list and returns true; false,
// with the record untouched, when the list can't be read or ends before it. The DNS server is asked for
// separately and written only when that query succeeds, so a caller that wants it empty otherwise passes a
// cleared record.
bool ReadAdapter(platform::NetworkAdapters& adapters, std::size_t index, AdapterRecord& record);

// "IpAddress#MacText" of every adapter in the system's order, joined by "^"; "" without adapters.
std::string BuildAdapterList(platform::NetworkAdapters& adapters);

// The adapter as the Description of its hardware row: AdapterName, an empty field, Description, MacText,
// AddressMode, IpAddress, IpMask, Gateway, DnsServer, joined by "#".
std::string AdapterRowText(const AdapterRecord& record);

}  // namespace quill::hardware
