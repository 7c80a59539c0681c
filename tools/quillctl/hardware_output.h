#pragma once
// The renderings of the hardware rows and of the computer's identity: tab-separated UTF-8 for scripts, and a
// readable listing in the terminal's encoding.
#include <string>
#include <vector>

#include "collector/hardware/adapters.h"
#include "collector/store/records.h"

namespace quill::tools {

// Header of the ten columns, then the rows.
std::string FormatHardwareTsv(const std::vector<store::HardwareCheckRecord>& rows);
std::string FormatHardwareText(const std::vector<store::HardwareCheckRecord>& rows);

// The computer key, the adapter list, then one line per adapter with its eight fields.
std::string FormatIdentityTsv(const std::string& terminalKey, const std::string& adapterList,
                              const std::vector<hardware::AdapterRecord>& adapters);
std::string FormatIdentityText(const std::string& terminalKey, const std::string& adapterList,
                               const std::vector<hardware::AdapterRecord>& adapters);

}  // namespace quill::tools
