// Natively there is no HTTP client: every POST fails before it starts. Tests script the seam instead.
#include "platform/http_client.h"

namespace quill::platform {
namespace {

// The Windows code ERROR_NOT_SUPPORTED, so that callers log a familiar number.
constexpr std::uint32_t kNotSupported = 50;

class NoHttpClient final : public HttpClient {
 public:
  FormPostResult Post(const FormPost&) override {
    FormPostResult result;
    result.failedStage = HttpStage::Session;
    result.systemError = kNotSupported;
    return result;
  }
};

}  // namespace

std::unique_ptr<HttpClient> MakeSystemHttpClient(const HttpTimeouts&) { return std::make_unique<NoHttpClient>(); }

}  // namespace quill::platform
