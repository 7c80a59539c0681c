#include "collector/store/identifiers.h"

#include <cstdio>


namespace quill::store {

std::string NewGuidText(platform::SystemInfo& system) {
  static std::string last;
  platform::Guid g;
  if (!system.CreateGuid(g)) return last;
  char text[64];
  std::snprintf(text, sizeof text, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                static_cast<unsigned>(g.data1), static_cast<unsigned>(g.data2), static_cast<unsigned>(g.data3),
                g.data4[0], g.data4[1], g.data4[2], g.data4[3], g.data4[4], g.data4[5], g.data4[6], g.data4[7]);
  last = text;
  return last;
}

std::string NewShortGuidText(platform::SystemInfo& system) {
  static std::string last;
  platform::Guid g;
  if (!system.CreateGuid(g)) return last;
  char text[64];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(g.data1));
  last = text;
  return last;
}

std::string ProcessorIdText(platform::SystemInfo& system) {
  const platform::CpuIdRegisters leaf1 = system.CpuId(1, 0);
  const platform::CpuIdRegisters leaf3 = system.CpuId(3, 0);
  char text[64];
  std::snprintf(text, sizeof text, "%08x%08x%08x%08x", static_cast<unsigned>(leaf1.edx),
                static_cast<unsigned>(leaf1.eax), static_cast<unsigned>(leaf3.edx), static_cast<unsigned>(leaf3.eax));
  return text;
}

}  // namespace quill::store
