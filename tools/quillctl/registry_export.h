#pragma once
// A registry export (.reg) read into an in-memory registry, for commands that inspect another machine.
#include <memory>
#include <string>

#include "platform/memory_registry.h"

namespace quill::tools {

// An export with SOFTWARE\Wow6432Node keys is read as a 64-bit machine with two views, any other as a 32-bit
// one with a single view. Keys carry the file's modification time as their last-write time. Throws ToolError
// when the file is missing or malformed.
std::unique_ptr<platform::MemoryRegistry> LoadRegistryExport(const std::string& path);

}  // namespace quill::tools
