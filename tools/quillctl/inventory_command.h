#pragma once
#include <cstdio>
#include <string>

#include "platform/clock.h"
#include "platform/notifier.h"
#include "tools/quillctl/progress_line.h"

namespace quill::tools {

struct InventoryOptions {
  std::string catalogPath;   // encrypted catalog; "" for an empty store
  std::string registryPath;  // .reg export; "" for this computer's registry
  std::string unitKey;       // terminal encoding
  std::string computerKey;   // terminal encoding
  bool tsv = false;
};

// Where the command takes the time from and what it writes to.
struct InventoryIo {
  // Time of day and time zone (install dates from key write times). The run never pauses on it: the
  // collector's pauses between items only keep its window thread responsive.
  platform::Clock& clock;
  std::FILE* out;  // the listing
  ProgressLine::Writer progress;  // the count of stored items during a long run; empty for none
  int progressEvery = ProgressLine::kDefaultEvery;
};

// Runs the software collection as the collector's run cycle does, into a fresh in-memory store, and prints
// the stored software rows and the analysis rows.
int InventoryCommand(const InventoryOptions& options, platform::Notifier& notifier, const InventoryIo& io);

}  // namespace quill::tools
