#pragma once
// The collector's upload text: terminal key "$" adapter items "$" analysis rows. Adapter items are IP "#" MAC,
// joined by "^"; each analysis row is five columns joined by "^", rows joined by "$". Values are not escaped
// by the sender, so a "$", "^" or "#" inside a value cannot be told from a separator: such a text is refused
// rather than stored with its columns shifted.
#include <string>
#include <string_view>
#include <vector>

namespace quill::server {

struct Adapter {
  std::string ip;
  std::string mac;
};

// One matched item, in the column order of the upload.
struct SoftwareRow {
  std::string pkSoftware;
  std::string modifiedTime;
  std::string acturalSoftware;
  std::string creator;
  std::string remark;
};

struct Upload {
  std::string terminalKey;
  std::vector<Adapter> adapters;
  std::vector<SoftwareRow> rows;
};

struct UploadParse {
  bool ok = false;
  Upload upload;      // filled when ok
  std::string error;  // why the text was refused, for the request log
};

// Splits the text exactly; no white space is trimmed and no value is changed.
UploadParse ParseUploadText(std::string_view text);

}  // namespace quill::server
