#include "tools/quillctl/progress_line.h"

#include <cstdio>
#include <utility>

#include "tools/quillctl/terminal_text.h"

namespace quill::tools {

ProgressLine::ProgressLine(Writer write, int every) : write_(std::move(write)), every_(every > 0 ? every : 1) {}

void ProgressLine::Count(int done) {
  if (write_ && done > 0 && done % every_ == 0) Show("collected " + GroupedDigits(done) + " items...");
}

void ProgressLine::Finish(int done) {
  if (!write_ || shownLength_ == 0) return;
  Show("collected " + GroupedDigits(done) + " items");
  write_("\n");
  shownLength_ = 0;
}

void ProgressLine::Show(const std::string& text) {
  // Blanks over what is left of a longer earlier text.
  std::string line = "\r" + text;
  if (text.size() < shownLength_) line.append(shownLength_ - text.size(), ' ');
  write_(line);
  shownLength_ = text.size();
}

ProgressLine::Writer StderrProgressWriter() {
  if (!StderrIsTerminal()) return {};
  return [](const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
  };
}

std::string GroupedDigits(long long number) {
  std::string digits = std::to_string(number < 0 ? -number : number);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return number < 0 ? "-" + grouped : grouped;
}

}  // namespace quill::tools
