#include "tools/quillctl/com_session.h"

#include <cstdio>

#include "platform/win32/com_ptr.h"
#include "platform/win32/com_security.h"

namespace quill::tools {

struct ComSession::State {
  platform::win32::ScopedComInitializer com;
};

ComSession::ComSession() : state_(std::make_unique<State>()) {
  const HRESULT security = platform::win32::InitializeComSecurity();
  // Without it WMI answers fewer classes; the inventory still runs, so this is a warning only.
  if (FAILED(security)) {
    std::fprintf(stderr, "quillctl: warning: COM security not set (HRESULT 0x%08lX)\n",
                 static_cast<unsigned long>(security));
  }
}

ComSession::~ComSession() = default;

}  // namespace quill::tools
