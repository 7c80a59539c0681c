#pragma once
// A fresh, empty folder in the temporary directory for one test, removed with its contents afterwards.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace quill::testing {

class ScratchFolder {
 public:
  ScratchFolder() {
    // A random name: the same test may run at once in two build trees.
    std::random_device device;
    dir_ = std::filesystem::temp_directory_path() / ("quill_test_" + std::to_string(device()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder with its trailing separator, as the module directory is given.
  std::string Directory() const {
    return dir_.string() + static_cast<char>(std::filesystem::path::preferred_separator);
  }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // Writes the bytes to a file of the folder and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return PathOf(name);
  }

 private:
  std::filesystem::path dir_;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace quill::testing
