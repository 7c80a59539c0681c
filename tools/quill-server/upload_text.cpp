#include "tools/quill-server/upload_text.h"

namespace quill::server {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

UploadParse Refuse(std::string error) {
  UploadParse result;
  result.error = std::move(error);
  return result;
}

}  // namespace

UploadParse ParseUploadText(std::string_view text) {
  std::vector<std::string_view> sections = Split(text, '$');
  if (sections.size() < 3) return Refuse("fewer than three '$' sections");
  if (sections[0].empty()) return Refuse("empty terminal key");

  UploadParse result;
  result.upload.terminalKey = sections[0];

  // No adapter gives an empty list; otherwise every item is exactly one IP and one MAC.
  if (!sections[1].empty()) {
    for (std::string_view item : Split(sections[1], '^')) {
      std::vector<std::string_view> fields = Split(item, '#');
      if (fields.size() != 2) {
        return Refuse("adapter " + std::to_string(result.upload.adapters.size() + 1) + " is not IP#MAC");
      }
      result.upload.adapters.push_back({std::string(fields[0]), std::string(fields[1])});
    }
  }

  // No analysis rows leave one empty section after the adapters (the text ends in "$").
  bool noRows = sections.size() == 3 && sections[2].empty();
  if (!noRows) {
    for (size_t i = 2; i < sections.size(); ++i) {
      std::vector<std::string_view> columns = Split(sections[i], '^');
      if (columns.size() != 5) {
        return Refuse("row " + std::to_string(i - 1) + " has " + std::to_string(columns.size()) +
                      " columns, not 5");
      }
      result.upload.rows.push_back({std::string(columns[0]), std::string(columns[1]), std::string(columns[2]),
                                    std::string(columns[3]), std::string(columns[4])});
    }
  }
  result.ok = true;
  return result;
}

}  // namespace quill::server
