#include "tray/program/instance_mutex.h"

#include <windows.h>

#include "tray/program/program_directory.h"

namespace quill::trayprogram {

bool InstanceMutex::Claim() {
  handle_.reset(CreateMutexW(nullptr, TRUE, ExecutableBaseName().c_str()));
  if (!handle_) return true;  // no mutex to be had: nothing tells of another instance either
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    handle_.reset();  // the first instance owns the name; this handle never got ownership
    return false;
  }
  ReleaseMutex(handle_.get());
  return true;
}

}  // namespace quill::trayprogram
