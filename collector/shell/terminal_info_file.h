#pragma once
// Writing a composed computer key into softwareTool.lic. The site prepares that file with six CR LF lines
// (key, asset number, user name, department, brand, type); the collector only ever fills in an empty first
// line, and the site's other lines stay as they were.
#include <string>

namespace quill::shell {

// The file's new bytes when `key` is to stand in line 1, given its present bytes ("" for a missing file):
//  - a file holding nothing but an empty first line (no file, an empty file, line ends only) becomes the key
//    alone, without a line end;
//  - a file whose first line reads empty (it is empty or starts with a NUL byte) gets the key as line 1,
//    ended as that line was ended (CR LF in a site's file), followed by the rest of the file byte for byte;
//  - a file whose first line already holds a key is left as it is: the collector composes a key only when it
//    read none, which also happens when the configuration was not loaded, and a site's key must not be lost.
std::string TerminalInfoWithKey(const std::string& present, const std::string& key);

// Applies the rule above to the file at path (system code page). False when it could not be written.
bool WriteTerminalKey(const std::string& path, const std::string& key);

}  // namespace quill::shell
