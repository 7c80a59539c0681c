#include "tools/quillctl/hardware_output.h"

#include "tools/quillctl/row_output.h"
#include "tools/quillctl/terminal_text.h"

namespace quill::tools {

std::string FormatHardwareTsv(const std::vector<store::HardwareCheckRecord>& rows) {
  std::string out =
      "PK_Units_HardwareCheck\tPK_Units\tPK_Units_PC\tHardwareType\tDescription\tRemark\tModifiedTime\tModifier\t"
      "CrearonTime\tCreator\n";
  for (const store::HardwareCheckRecord& r : rows) {
    AppendTsvLine(out, {&r.PK_Units_HardwareCheck, &r.PK_Units, &r.PK_Units_PC, &r.HardwareType, &r.Description,
                        &r.Remark, &r.ModifiedTime, &r.Modifier, &r.CrearonTime, &r.Creator});
  }
  return out;
}

std::string FormatHardwareText(const std::vector<store::HardwareCheckRecord>& rows) {
  std::string out = "Hardware (" + std::to_string(rows.size()) + "): type | description | row key\n";
  for (const store::HardwareCheckRecord& r : rows) {
    AppendTextLine(out, {&r.HardwareType, &r.Description, &r.PK_Units_HardwareCheck});
  }
  return out;
}

std::string FormatIdentityTsv(const std::string& terminalKey, const std::string& adapterList,
                              const std::vector<hardware::AdapterRecord>& adapters) {
  const std::string keyLabel = "TerminalKey", listLabel = "AdapterList";
  std::string out;
  AppendTsvLine(out, {&keyLabel, &terminalKey});
  AppendTsvLine(out, {&listLabel, &adapterList});
  out += "\nAdapterName\tDescription\tMacText\tAddressMode\tIpAddress\tIpMask\tDnsServer\tGateway\n";
  for (const hardware::AdapterRecord& a : adapters) {
    AppendTsvLine(out, {&a.AdapterName, &a.Description, &a.MacText, &a.AddressMode, &a.IpAddress, &a.IpMask,
                        &a.DnsServer, &a.Gateway});
  }
  return out;
}

std::string FormatIdentityText(const std::string& terminalKey, const std::string& adapterList,
                               const std::vector<hardware::AdapterRecord>& adapters) {
  std::string out = "Terminal key: " + ToTerminal(terminalKey) + "\n";
  out += "Adapter list: " + ToTerminal(adapterList) + "\n";
  out += "Adapters (" + std::to_string(adapters.size()) +
         "): name | description | MAC | address mode | IP | mask | gateway | DNS\n";
  for (const hardware::AdapterRecord& a : adapters) {
    AppendTextLine(out, {&a.AdapterName, &a.Description, &a.MacText, &a.AddressMode, &a.IpAddress, &a.IpMask,
                         &a.Gateway, &a.DnsServer});
  }
  return out;
}

}  // namespace quill::tools
