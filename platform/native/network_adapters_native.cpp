// The native build reports no adapters, as Windows does for a computer without any.
#include "platform/network_adapters.h"

namespace quill::platform {
namespace {

class NoNetworkAdapters final : public NetworkAdapters {
 public:
  SystemStatus ListAdapters(std::vector<NetworkAdapter>&) override { return {kErrorNoData}; }
  SystemStatus FirstDnsServer(std::uint32_t, std::string&) override { return {kErrorNoData}; }
};

}  // namespace

NetworkAdapters& SystemNetworkAdapters() {
  static NoNetworkAdapters adapters;
  return adapters;
}

}  // namespace quill::platform
