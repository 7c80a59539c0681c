#pragma once
// COM for the collector's window thread: entered once while the main window initialises (WMI needs it during
// the collection), left when the program ends.
#include <windows.h>
#include <objbase.h>

namespace quill::program {

class ComApartment {
 public:
  ComApartment() = default;
  ~ComApartment() {
    if (SUCCEEDED(entered_)) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

  // Enters the single-threaded apartment and sets the process's default security once. False when COM could
  // not be entered; a failed security call only leaves the defaults, which every WMI call overrides with
  // its own proxy blanket.
  bool Enter() {
    entered_ = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(entered_)) return false;
    CoInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_DEFAULT, RPC_C_IMP_LEVEL_IMPERSONATE,
                         nullptr, EOAC_NONE, nullptr);
    return true;
  }

 private:
  HRESULT entered_ = E_FAIL;
};

}  // namespace quill::program
