#pragma once
// What the fuzz targets share: a temporary folder of their own, temporary files inside it, and the way a
// target reports a broken property.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/temp_files.h"
#include "tests/support/scratch_folder.h"

namespace quill::fuzz {

// Prints what broke, with the inputs as escaped bytes, and aborts: libFuzzer keeps the input as a crash and
// the replay test fails.
[[noreturn]] inline void Fail(const char* what, std::initializer_list<std::string_view> inputs = {}) {
  std::fprintf(stderr, "FUZZ PROPERTY BROKEN: %s\n", what);
  int n = 0;
  for (std::string_view input : inputs) {
    std::fprintf(stderr, "  [%d] \"", n++);
    for (unsigned char c : input) {
      if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') std::fputc(c, stderr);
      else std::fprintf(stderr, "\\x%02X", c);
    }
    std::fprintf(stderr, "\"\n");
  }
  std::abort();
}

inline void Require(bool property, const char* what, std::initializer_list<std::string_view> inputs = {}) {
  if (!property) Fail(what, inputs);
}

// The scratch folder of this process (the tests' own), removed with its contents when the process ends
// normally. Made on first use and emptied by Clear() before each input, so inputs do not see each other's
// files.
class ScratchFolder {
 public:
  static ScratchFolder& Instance() {
    static ScratchFolder folder;
    return folder;
  }

  // The folder with its trailing separator, as the program folder is given.
  std::string Directory() const { return folder_.Directory(); }
  std::string PathOf(const std::string& name) const { return folder_.PathOf(name); }

  void Clear() const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Directory(), ignored))
      std::filesystem::remove_all(entry.path(), ignored);
  }

  std::string Write(const std::string& name, std::string_view bytes) const {
    const std::string path = folder_.Write(name, std::string(bytes));
    std::error_code error;
    if (std::filesystem::file_size(path, error) != bytes.size() || error) Fail("cannot write a scratch file");
    return path;
  }

  std::string Read(const std::string& path) const { return testing::ReadBytes(path); }

 private:
  ScratchFolder() = default;

  testing::ScratchFolder folder_;
};

// Temporary files inside the scratch folder, numbered in order: the codec's decrypted copies never land in
// the real temporary directory.
class ScratchTempFiles final : public platform::TempFiles {
 public:
  std::string Create(const std::string& prefix) override {
    const std::string path = ScratchFolder::Instance().PathOf(prefix.substr(0, 3) + std::to_string(next_++) + ".tmp");
    std::ofstream created(path, std::ios::binary | std::ios::trunc);
    return created ? path : "";
  }
  platform::FileResult TruncateAndDelete(const std::string& path) override {
    std::error_code error;
    if (path.empty() || !std::filesystem::remove(path, error)) return platform::FileResult{2};
    return platform::FileResult{};
  }

 private:
  unsigned next_ = 0;
};

}  // namespace quill::fuzz
