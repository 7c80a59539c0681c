#include "tools/quillctl/com_session.h"

namespace quill::tools {

struct ComSession::State {};

ComSession::ComSession() = default;
ComSession::~ComSession() = default;

}  // namespace quill::tools
