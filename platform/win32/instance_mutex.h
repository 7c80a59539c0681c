#pragma once
// The window programs' single-instance mutex, named after the executable's base name so that two copies of
// the same program share it (and the collector and the tray agent do not).
#include <string>
#include <utility>

#include "platform/win32/unique_handle.h"

namespace quill::platform::win32 {

// The executable's file name without folder and extension ("Quillon" for ...\Quillon.exe); `fallback` when
// the path cannot be had.
std::wstring ExecutableBaseName(const std::wstring& fallback);

class InstanceMutex {
 public:
  explicit InstanceMutex(std::wstring name) : name_(std::move(name)) {}

  // Creates the mutex owned, then gives up ownership at once: only its existence marks the running instance.
  // False when another instance created it first. The handle stays open for the life of this object.
  bool Claim();

 private:
  std::wstring name_;
  UniqueHandle handle_;
};

}  // namespace quill::platform::win32
