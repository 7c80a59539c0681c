#include "collector/shell/run_switch.h"

namespace quill::shell {
namespace {

// ASCII only: the switches are plain ASCII, and a lead byte of a GBK argument must never fold into a letter.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameSwitch(const std::string& argument, const std::string& expected) {
  if (argument.size() != expected.size()) return false;
  for (std::size_t i = 0; i < argument.size(); ++i) {
    if (FoldAscii(argument[i]) != FoldAscii(expected[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<int> RunModeFromArguments(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return std::nullopt;
  if (SameSwitch(arguments.front(), kAutoExecSwitch)) return 0;
  if (SameSwitch(arguments.front(), kSetupInfoSwitch)) return 1;
  return std::nullopt;
}

}  // namespace quill::shell
