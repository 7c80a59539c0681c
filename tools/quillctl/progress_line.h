#pragma once
// A count of a long run's progress on one terminal line, rewritten in place ("\r"). Only a terminal gets it:
// redirected output, and the tests that compare it, never see it.
#include <functional>
#include <string>

namespace quill::tools {

class ProgressLine {
 public:
  using Writer = std::function<void(const std::string& text)>;
  static constexpr int kDefaultEvery = 1000;

  // Silent when `write` is empty. A count is shown at every `every` items.
  explicit ProgressLine(Writer write, int every = kDefaultEvery);

  // `done` items so far ("collected 12,000 items...").
  void Count(int done);
  // After a run that showed a count: the final count, and the line ended. Nothing after a short run.
  void Finish(int done);

 private:
  void Show(const std::string& text);

  Writer write_;
  int every_;
  std::size_t shownLength_ = 0;
};

// Writes to stderr when it is a terminal (a console on Windows); empty otherwise.
ProgressLine::Writer StderrProgressWriter();

// 12000 as "12,000".
std::string GroupedDigits(long long number);

}  // namespace quill::tools
