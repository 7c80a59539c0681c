#pragma once
// GET /api/computers: what the page shows, for scripts.
#include <nlohmann/json.hpp>

#include <vector>

#include "tools/quill-server/catalog_names.h"
#include "tools/quill-server/inventory_store.h"

namespace quill::server {

// Members keep the order written, which reads better than sorted keys.
using Json = nlohmann::ordered_json;

// {"computers": [{"terminalKey", "lastHeard", "lastHeartbeat", "lastUpload", "adapters": [{"ip", "mac"}],
//   "software": [{"PK_Software", "ModifiedTime", "ActuralSoftware", "Creator", "Remark", "catalogName",
//   "catalogVersionName"}]}]}; a time or catalog name that is missing is null.
Json ComputersJson(const std::vector<ComputerRecord>& computers, const CatalogNames& catalog);

}  // namespace quill::server
