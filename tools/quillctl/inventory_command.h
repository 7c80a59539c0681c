#pragma once
#include <string>

#include "platform/notifier.h"

namespace quill::tools {

struct InventoryOptions {
  std::string catalogPath;   // encrypted catalog; "" for an empty store
  std::string registryPath;  // .reg export; "" for this computer's registry
  std::string unitKey;       // terminal encoding
  std::string computerKey;   // terminal encoding
  bool tsv = false;
};

// Runs the software collection as the collector's run cycle does, into a fresh in-memory store, and prints
// the stored software rows and the analysis rows.
int InventoryCommand(const InventoryOptions& options, platform::Notifier& notifier);

}  // namespace quill::tools
