#pragma once
// Parser of registry export files (.reg) as regedit writes them: "Windows Registry Editor Version 5.00" in
// UTF-16LE with BOM (or UTF-8), and the older "REGEDIT4" in the ANSI code page. The result is a list of key
// sections with their values; MemoryRegistry::Import applies it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace quill::platform {

struct RegFileValue {
  std::string name;  // UTF-8; "" is the default value (@)
  bool remove = false;  // "name"=-
  std::uint32_t type = kRegSz;
  // Text types (REG_SZ, REG_EXPAND_SZ, REG_MULTI_SZ): UTF-8 exactly as stored, terminator(s) included when the
  // file stores them ("text" always has one, hex(1)/hex(2)/hex(7) lists have what they list).
  // Other types: the bytes as listed.
  std::string data;
};

struct RegFileKey {
  RegistryRoot root = RegistryRoot::LocalMachine;
  std::string path;  // UTF-8, relative to the root, without leading or trailing backslash; "" is the root itself
  bool remove = false;  // [-HKEY_...\path]
  std::vector<RegFileValue> values;
};

struct RegFile {
  std::vector<RegFileKey> keys;
};

struct RegFileError {
  int line = 0;  // 1-based line of the file where parsing stopped; 0 when the file as a whole is unusable
  std::string message;
};

// Parses the whole file content. On failure returns false and describes the first problem in `error`;
// `file` then holds nothing useful.
bool ParseRegFile(const std::string& content, RegFile& file, RegFileError& error);

// Reads and parses a file from disk.
bool ReadRegFile(const std::string& path, RegFile& file, RegFileError& error);

}  // namespace quill::platform
