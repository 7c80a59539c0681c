#pragma once
// User-facing messages. Each program installs its own: the collector and the tray agent show a modal message
// box without owner window, the catalog tool prints one line on stderr. Library code never opens a window
// itself; it tells the notifier it was given.
#include <string>

namespace quill::platform {

class Notifier {
 public:
  virtual ~Notifier() = default;
  // Shows the text with its caption and returns when the user has acknowledged it (OK).
  virtual void Notify(const std::wstring& text, const std::wstring& caption) = 0;
};

}  // namespace quill::platform
