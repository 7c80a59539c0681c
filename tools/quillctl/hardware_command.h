#pragma once
#include <optional>
#include <string>

namespace quill::tools {

struct HardwareOptions {
  std::string registryPath;                // .reg export; "" for this computer
  std::string unitKey;                     // terminal encoding
  std::optional<std::string> computerKey;  // terminal encoding; none: the computer key composed as the collector does
  bool tsv = false;
};

// Runs the hardware pass into a fresh in-memory store and prints its rows.
int HardwareCommand(const HardwareOptions& options);

// Prints the computer key composed as the collector does, the adapter list it uploads, and every adapter.
int IdentityCommand(bool tsv);

}  // namespace quill::tools
