#pragma once
// The collector and the tray agent post "Data=" followed by the raw UTF-8 text: despite the form content type
// nothing is percent-encoded, so "+", "%", "&" and "=" in the text are literal. The body must therefore never
// go through form decoding; only the prefix is taken off.
#include <optional>
#include <string_view>

namespace quill::server {

// The text after the literal "Data=" prefix, unchanged; nothing when the body does not start with it.
std::optional<std::string_view> DataValue(std::string_view body);

}  // namespace quill::server
