#pragma once
// The collector's single-instance mutex, named after the executable's base name so that two copies of the
// same program share it.
#include <windows.h>

#include <string>

#include "platform/win32/unique_handle.h"

namespace quill::program {

class InstanceMutex {
 public:
  // Creates the mutex owned, then gives up ownership at once: only its existence marks the running instance.
  // False when another instance created it first. The handle stays open for the life of this object.
  bool Claim();

 private:
  platform::win32::UniqueHandle handle_;
};

// "Quillon" for ...\Quillon.exe.
std::wstring ExecutableBaseName();

}  // namespace quill::program
