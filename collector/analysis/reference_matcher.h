#pragma once
// The plain matcher: every rule, every word, one substring search each. Slow on a large catalog, but obviously
// right, so the indexed matcher is measured and checked against it.
#include <string>
#include <string_view>
#include <vector>

#include "collector/analysis/keyword_rule.h"
#include "platform/lead_bytes.h"

namespace quill::analysis {

// Whether one rule accepts the subject (see CatalogKeywordEntry).
bool EntryMatches(const CatalogKeywordEntry& entry, std::string_view subject,
                  const platform::LeadByteTable& leadBytes);

// The Code of the last entry, in list order, that accepts name + "$" + version; "" when none does, when the
// name is empty or when there are no entries.
std::string ReferenceMatch(const std::vector<CatalogKeywordEntry>& entries, std::string_view name,
                           std::string_view version, const platform::LeadByteTable& leadBytes);

}  // namespace quill::analysis
