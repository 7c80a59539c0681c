#pragma once
// Text keys for new rows and the processor-based fallback computer key, from the system's GUIDs and processor
// identification.
#include <string>

#include "platform/system_info.h"

namespace quill::store {

// A fresh GUID as 36 upper-case characters in the 8-4-4-4-12 layout. When no GUID can be made, the value
// this function returned last ("" before the first success).
std::string NewGuidText(platform::SystemInfo& system);
// The first 32-bit part of a fresh GUID as 8 upper-case hexadecimal digits; on failure the last value.
std::string NewShortGuidText(platform::SystemInfo& system);
// 32 lower-case hexadecimal digits: EDX and EAX of processor identification leaf 1, then of leaf 3 (sub-leaf
// 0 both). The same on every call on one machine.
std::string ProcessorIdText(platform::SystemInfo& system);

}  // namespace quill::store
