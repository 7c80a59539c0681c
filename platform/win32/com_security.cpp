#include "platform/win32/com_security.h"

#include <objbase.h>

namespace quill::platform::win32 {

HRESULT InitializeComSecurity() {
  return CoInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_DEFAULT, RPC_C_IMP_LEVEL_IMPERSONATE,
                              nullptr, EOAC_NONE, nullptr);
}

}  // namespace quill::platform::win32
