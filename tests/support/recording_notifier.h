#pragma once
// A notifier for tests: keeps every message instead of showing it.
#include <functional>
#include <string>
#include <vector>

#include "platform/notifier.h"

namespace quill::testing {

class RecordingNotifier final : public platform::Notifier {
 public:
  struct Message {
    std::wstring text;
    std::wstring caption;
    bool operator==(const Message&) const = default;
  };

  void Notify(const std::wstring& text, const std::wstring& caption) override {
    messages.push_back({text, caption});
    if (whileShown) whileShown();
  }

  std::vector<Message> messages;
  // Runs while the message is up, as the user's next click on another window would.
  std::function<void()> whileShown;
};

}  // namespace quill::testing
