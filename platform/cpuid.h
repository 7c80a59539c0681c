#pragma once
#include "platform/system_info.h"

namespace quill::platform {
// Processor identification leaf/sub-leaf; all zero on processors without the instruction.
CpuIdRegisters ReadCpuId(std::uint32_t leaf, std::uint32_t subleaf);
}
