#include "collector/analysis/reference_matcher.h"

#include "collector/analysis/word_search.h"

namespace quill::analysis {
namespace {

bool AllOccur(const std::vector<std::string>& words, std::string_view subject,
              const platform::LeadByteTable& leadBytes) {
  for (const std::string& word : words) {
    if (!WordOccurs(subject, word, leadBytes)) return false;
  }
  return true;
}

bool AnyOccurs(const std::vector<std::string>& words, std::string_view subject,
               const platform::LeadByteTable& leadBytes) {
  for (const std::string& word : words) {
    if (WordOccurs(subject, word, leadBytes)) return true;
  }
  return false;
}

}  // namespace

bool EntryMatches(const CatalogKeywordEntry& entry, std::string_view subject,
                  const platform::LeadByteTable& leadBytes) {
  bool requiredOk = !entry.RequiredWords.empty() && AllOccur(entry.RequiredWords, subject, leadBytes);
  bool alternativeOk = !entry.AlternativeWords.empty() && AllOccur(entry.AlternativeWords, subject, leadBytes);
  return (requiredOk || alternativeOk) && !AnyOccurs(entry.ExcludedWords, subject, leadBytes);
}

std::string ReferenceMatch(const std::vector<CatalogKeywordEntry>& entries, std::string_view name,
                           std::string_view version, const platform::LeadByteTable& leadBytes) {
  if (name.empty() || entries.empty()) return "";
  const std::string subject = MakeMatchSubject(name, version);
  std::string code;
  for (const CatalogKeywordEntry& entry : entries) {
    if (EntryMatches(entry, subject, leadBytes)) code = entry.Code;
  }
  return code;
}

}  // namespace quill::analysis
