#pragma once
// The network adapter seam: the adapters the system lists, with the few facts the computer key, the adapter
// list and the hardware record use, and each adapter's first DNS server. platform/win32 implements it with
// IP Helper; the native build has no adapters to report, and tests supply scripted ones.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/system_status.h"

namespace quill::platform {

struct NetworkAdapter {
  std::string name;         // the system's name of the adapter (on Windows a GUID text)
  std::string description;  // in the ANSI code page
  std::vector<std::uint8_t> hardwareAddress;  // as many bytes as the system reports (at most 8)
  bool dhcpEnabled = false;
  std::string ipAddress;  // first entry of the adapter's address list, dotted decimal ("0.0.0.0" when none)
  std::string ipMask;     // the mask of that entry
  std::string gateway;    // first entry of its gateway list
  std::uint32_t index = 0;  // the system's interface index, which FirstDnsServer takes
};

// The adapter list is read into one buffer of this size. A list that does not fit is not read in part: the
// query fails with kErrorBufferOverflow, and the caller sees no adapters at all.
inline constexpr std::size_t kAdapterListBufferSize = 10240;

class NetworkAdapters {
 public:
  virtual ~NetworkAdapters() = default;
  // The adapters in the order the system lists them. A computer without adapters fails with kErrorNoData, as
  // Windows answers. On failure `adapters` is left untouched.
  virtual SystemStatus ListAdapters(std::vector<NetworkAdapter>& adapters) = 0;
  // The first DNS server of the adapter with interface index `index` ("" when it has none); `server` is left
  // untouched on failure.
  virtual SystemStatus FirstDnsServer(std::uint32_t index, std::string& server) = 0;
};

// The adapters of this build: IP Helper on Windows, none natively.
NetworkAdapters& SystemNetworkAdapters();

}  // namespace quill::platform
