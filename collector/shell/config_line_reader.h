#pragma once
// Reads the collector's configuration files line by line. The files are site-edited text in the system code
// page; their bytes pass through unchanged except for line ends. Lines are read as a Windows text-mode fgets
// into a 256-byte buffer would read them, the same in every build:
//  - CR LF counts as a single line feed (also toward the length limit); a lone CR is an ordinary character;
//  - at most 255 characters per read: the rest of a longer line comes back from the next read;
//  - a trailing line feed is removed; at end of file the line is empty;
//  - the value ends at a NUL byte, as the buffer is used as a C string;
//  - a Ctrl-Z byte (0x1A) ends the input, as text mode takes it for the end of the file.
#include <string>

#include "platform/unique_file.h"

namespace quill::shell {

inline constexpr std::size_t kConfigLineBufferSize = 256;

class ConfigLineReader {
 public:
  explicit ConfigLineReader(const std::string& path);

  bool IsOpen() const { return static_cast<bool>(file_); }
  // The next line as described above; "" once the file is exhausted or when it is not open.
  std::string ReadLine();

 private:
  int ReadChar();
  int ReadByte();

  platform::UniqueFile file_;
  bool ended_ = false;  // a Ctrl-Z was read
};

}  // namespace quill::shell
