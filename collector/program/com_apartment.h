#pragma once
// COM for the collector's window thread: entered once while the main window initialises (WMI needs it during
// the collection), left when the program ends.
#include <windows.h>
#include <objbase.h>

#include "platform/win32/com_security.h"

namespace quill::program {

class ComApartment {
 public:
  ComApartment() = default;
  ~ComApartment() {
    if (SUCCEEDED(entered_)) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

  // Enters the single-threaded apartment and sets the process's default security, once per process and
  // before any COM object exists. False when COM could not be entered; a failed security call leaves the
  // defaults, which every WMI call overrides with its own proxy blanket.
  bool Enter() {
    entered_ = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(entered_)) return false;
    (void)platform::win32::InitializeComSecurity();
    return true;
  }

 private:
  HRESULT entered_ = E_FAIL;
};

}  // namespace quill::program
