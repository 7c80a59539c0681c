#pragma once
// The tray agent's single-instance mutex, named after the executable's base name so that two copies of the
// same program share it.
#include "platform/win32/unique_handle.h"

namespace quill::trayprogram {

class InstanceMutex {
 public:
  // Creates the mutex owned and gives up ownership at once: its existence alone marks the running instance.
  // False when another instance created it first. The handle stays open for the life of this object.
  bool Claim();

 private:
  platform::win32::UniqueHandle handle_;
};

}  // namespace quill::trayprogram
