#pragma once
// An HTTP seam for tests: records every request and answers from a script, first in first out; once the
// script is used up it answers with `fallback`.
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/http_client.h"

namespace quill::testing {

class ScriptedHttpClient final : public platform::HttpClient {
 public:
  std::deque<platform::FormPostResult> script;
  platform::FormPostResult fallback = Failure(platform::HttpStage::Send, 12029);
  std::vector<platform::FormPost> requests;

  platform::FormPostResult Post(const platform::FormPost& request) override {
    requests.push_back(request);
    if (script.empty()) return fallback;
    platform::FormPostResult next = std::move(script.front());
    script.pop_front();
    return next;
  }

  static platform::FormPostResult Answer(std::uint32_t status, std::string body = {}) {
    platform::FormPostResult result;
    result.statusRead = true;
    result.status = status;
    result.body = std::move(body);
    return result;
  }
  static platform::FormPostResult Failure(platform::HttpStage stage, std::uint32_t systemError,
                                          std::string partialBody = {}) {
    platform::FormPostResult result;
    result.failedStage = stage;
    result.systemError = systemError;
    if (stage == platform::HttpStage::BodyRead) {
      result.statusRead = true;
      result.status = 200;
    }
    result.body = std::move(partialBody);
    return result;
  }
};

}  // namespace quill::testing
