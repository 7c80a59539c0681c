#include "tools/quill-server/form_body.h"

namespace quill::server {

std::optional<std::string_view> DataValue(std::string_view body) {
  constexpr std::string_view kPrefix = "Data=";
  if (body.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  body.remove_prefix(kPrefix.size());
  return body;
}

}  // namespace quill::server
