#include "platform/lead_bytes.h"

namespace quill::platform {

LeadByteTable::LeadByteTable(const CodePage& codePage) {
  for (int byte = 0; byte < 256; ++byte) lead_[byte] = codePage.IsLeadByte(static_cast<unsigned char>(byte));
}

const LeadByteTable& SystemLeadBytes() {
  static const LeadByteTable table(SystemCodePage());
  return table;
}

}  // namespace quill::platform
