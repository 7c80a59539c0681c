#pragma once
// The text the run cycle uploads: terminal key "$" adapter list "$" analysis rows, the five columns of a row
// joined by "^" and the rows by "$". Values go out unescaped: a "$" or "^" inside one is sent as it is, and
// the server splits as best it can.
#include <string>

#include "collector/shell/cycle_store.h"

namespace quill::shell {

// The analysis rows as uploaded, in the order the query returns them. The tabs stand in the statement.
inline constexpr char kUploadAnalysisQuery[] =
    "select PK_Software,ModifiedTime,ActuralSoftware,\t\tCreator,Remark from ST_Units_SoftwareAnalysis";

// The head: terminal key "$" adapter list.
std::string UploadTextHead(const std::string& terminalKey, const std::string& adapterList);
// The tail appended to the head: "$" and the rows; no rows leave the text ending in "$".
std::string UploadTextTail(const TextRows& analysisRows);

}  // namespace quill::shell
