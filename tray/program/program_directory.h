#pragma once
#include <string>

namespace quill::trayprogram {

// The full path of the running executable up to and including its last "\" (system code page); empty when
// the path cannot be had.
std::string ProgramDirectory();

// The executable's file name without folder and extension: "Quilltray" for ...\Quilltray.exe.
std::wstring ExecutableBaseName();

}  // namespace quill::trayprogram
