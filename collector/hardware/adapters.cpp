#include "collector/hardware/adapters.h"

#include <cstdio>
#include <vector>

#include "platform/ansi_text.h"

namespace quill::hardware {
namespace {

std::string Fit(const std::string& text, std::size_t width) { return platform::CutText(text, width - 1); }

}  // namespace

std::string MacText(const std::vector<std::uint8_t>& hardwareAddress) {
  std::uint8_t bytes[6] = {};
  for (std::size_t i = 0; i < 6 && i < hardwareAddress.size(); ++i) bytes[i] = hardwareAddress[i];
  char text[18];
  std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", bytes[0], bytes[1], bytes[2], bytes[3], bytes[4],
                bytes[5]);
  return text;
}

bool ReadAdapter(platform::NetworkAdapters& adapters, std::size_t index, AdapterRecord& record) {
  std::vector<platform::NetworkAdapter> list;
  if (!adapters.ListAdapters(list).ok() || index >= list.size()) return false;
  const platform::NetworkAdapter& adapter = list[index];
  using R = AdapterRecord;
  record.IpAddress = Fit(adapter.ipAddress, R::kIpAddressWidth);
  record.IpMask = Fit(adapter.ipMask, R::kIpMaskWidth);
  record.Gateway = Fit(adapter.gateway, R::kGatewayWidth);
  record.Description = Fit(adapter.description, R::kDescriptionWidth);
  record.AdapterName = Fit(adapter.name, R::kAdapterNameWidth);
  std::string dns;
  if (adapters.FirstDnsServer(adapter.index, dns).ok()) record.DnsServer = Fit(dns, R::kDnsServerWidth);
  record.MacText = MacText(adapter.hardwareAddress);
  record.AddressMode = adapter.dhcpEnabled ? kDhcpAddressMode : kStaticAddressMode;
  return true;
}

std::string BuildAdapterList(platform::NetworkAdapters& adapters) {
  std::string text;
  for (std::size_t index = 0;; ++index) {
    AdapterRecord record;
    if (!ReadAdapter(adapters, index, record)) break;
    if (!text.empty()) text += '^';
    text += record.IpAddress + '#' + record.MacText;
  }
  return text;
}

std::string AdapterRowText(const AdapterRecord& r) {
  return r.AdapterName + "##" + r.Description + '#' + r.MacText + '#' + r.AddressMode + '#' + r.IpAddress + '#' +
         r.IpMask + '#' + r.Gateway + '#' + r.DnsServer;
}

}  // namespace quill::hardware
