// The adapter seam with IP Helper (GetAdaptersInfo, GetPerAdapterInfo).
// clang-format off
#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>
// clang-format on

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/network_adapters.h"

namespace quill::platform {
namespace {

// The fixed-size text fields of IP Helper's structures are not guaranteed to hold a terminator.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

NetworkAdapter FromInfo(const IP_ADAPTER_INFO& info) {
  NetworkAdapter adapter;
  adapter.name = FieldText(info.AdapterName);
  adapter.description = FieldText(info.Description);
  const std::size_t length = std::min<std::size_t>(info.AddressLength, sizeof info.Address);
  adapter.hardwareAddress.assign(info.Address, info.Address + length);
  adapter.dhcpEnabled = info.DhcpEnabled != 0;
  adapter.ipAddress = FieldText(info.IpAddressList.IpAddress.String);
  adapter.ipMask = FieldText(info.IpAddressList.IpMask.String);
  adapter.gateway = FieldText(info.GatewayList.IpAddress.String);
  adapter.index = info.Index;
  return adapter;
}

class Win32NetworkAdapters final : public NetworkAdapters {
 public:
  SystemStatus ListAdapters(std::vector<NetworkAdapter>& adapters) override {
    // One buffer of fixed size, never grown: a list larger than it counts as no list (ERROR_BUFFER_OVERFLOW).
    // The vector's storage is aligned for any fundamental type, which the structures need.
    std::vector<unsigned char> buffer(kAdapterListBufferSize);
    ULONG size = static_cast<ULONG>(buffer.size());
    auto* head = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data());
    const DWORD result = GetAdaptersInfo(head, &size);
    if (result != ERROR_SUCCESS) return {result};
    std::vector<NetworkAdapter> list;
    for (const IP_ADAPTER_INFO* info = head; info; info = info->Next) list.push_back(FromInfo(*info));
    adapters = std::move(list);
    return {};
  }

  SystemStatus FirstDnsServer(std::uint32_t index, std::string& server) override {
    // Asked without a buffer, the call answers ERROR_BUFFER_OVERFLOW with the size it needs; any other answer
    // means there is nothing to read.
    ULONG size = 0;
    DWORD result = GetPerAdapterInfo(index, nullptr, &size);
    if (result != ERROR_BUFFER_OVERFLOW) return {result == ERROR_SUCCESS ? ERROR_NO_DATA : result};
    std::vector<unsigned char> buffer(std::max<ULONG>(size, sizeof(IP_PER_ADAPTER_INFO)));
    size = static_cast<ULONG>(buffer.size());
    auto* info = reinterpret_cast<IP_PER_ADAPTER_INFO*>(buffer.data());
    result = GetPerAdapterInfo(index, info, &size);
    if (result != ERROR_SUCCESS) return {result};
    server = FieldText(info->DnsServerList.IpAddress.String);
    return {};
  }
};

}  // namespace

NetworkAdapters& SystemNetworkAdapters() {
  static Win32NetworkAdapters adapters;
  return adapters;
}

}  // namespace quill::platform
