// quill-server's reading of an upload: the form body's "Data=" value split into terminal key, adapters and
// analysis rows. What is accepted must put back together to exactly the text it came from; what is refused
// must say why.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "tools/quill-server/form_body.h"
#include "tools/quill-server/upload_text.h"

namespace {

using quill::fuzz::Require;
using quill::server::Upload;

std::string Joined(const Upload& upload) {
  std::string text = upload.terminalKey + "$";
  for (std::size_t i = 0; i < upload.adapters.size(); ++i) {
    if (i > 0) text += "^";
    text += upload.adapters[i].ip + "#" + upload.adapters[i].mac;
  }
  text += "$";
  for (std::size_t i = 0; i < upload.rows.size(); ++i) {
    const auto& row = upload.rows[i];
    if (i > 0) text += "$";
    text += row.pkSoftware + "^" + row.modifiedTime + "^" + row.acturalSoftware + "^" + row.creator + "^" +
            row.remark;
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string_view> value = quill::server::DataValue(body);
  Require(value.has_value() == body.starts_with("Data="), "the form prefix", {body});
  if (!value) return 0;
  Require(value->data() == body.data() + 5 && value->size() == body.size() - 5, "the value is not the rest");

  const quill::server::UploadParse parse = quill::server::ParseUploadText(*value);
  if (!parse.ok) {
    Require(!parse.error.empty(), "a refusal without a reason", {*value});
    return 0;
  }
  Require(!parse.upload.terminalKey.empty(), "an accepted upload without terminal key", {*value});
  Require(Joined(parse.upload) == *value, "the accepted parts do not make the text again", {*value});
  for (const auto& adapter : parse.upload.adapters) {
    for (const std::string* field : {&adapter.ip, &adapter.mac})
      Require(field->find_first_of("$^#") == std::string::npos, "a separator inside an adapter field", {*field});
  }
  for (const auto& row : parse.upload.rows) {
    for (const std::string* column : {&row.pkSoftware, &row.modifiedTime, &row.acturalSoftware, &row.creator,
                                      &row.remark})
      Require(column->find_first_of("$^") == std::string::npos, "a separator inside a column", {*column});
  }
  return 0;
}
