#pragma once
// Fills the store's working database for a command: from an encrypted catalog file as delivered, or, without
// one, as an empty store holding the seven tables.
#include <string>

#include "platform/notifier.h"

namespace quill::tools {

// Starts the working database from the catalog as the collector does. What the collector would show the user
// goes to `notifier`; throws ToolError when the file is missing or gives no database, or when its decrypted
// copy could not be removed from the temporary folder.
void OpenCatalogStore(const std::string& catalogPath, platform::Notifier& notifier);
void OpenEmptyStore();

}  // namespace quill::tools
