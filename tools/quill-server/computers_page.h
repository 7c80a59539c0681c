#pragma once
// GET /: the computers the server has heard from, their adapters and matched software, as one HTML page.
#include <string>
#include <string_view>
#include <vector>

#include "tools/quill-server/catalog_names.h"
#include "tools/quill-server/inventory_store.h"

namespace quill::server {

// The text with &, <, >, " and ' replaced by character references, safe in element text and quoted attributes.
std::string HtmlEscape(std::string_view text);

// A UTF-8 HTML document.
std::string ComputersPage(const std::vector<ComputerRecord>& computers, const CatalogNames& catalog);

}  // namespace quill::server
