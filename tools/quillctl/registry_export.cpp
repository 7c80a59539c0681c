#include "tools/quillctl/registry_export.h"

#include <sys/stat.h>

#include <cctype>

#include "platform/reg_file.h"
#include "tools/quillctl/file_checks.h"
#include "tools/quillctl/tool_error.h"

namespace quill::tools {
namespace {

std::int64_t ModificationTime(const std::string& path) {
  RequireInputFile(path);
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) throw ToolError(path + ": no such file");
  return static_cast<std::int64_t>(info.st_mtime);
}

// An export of 64-bit Windows holds the 32-bit view under SOFTWARE\Wow6432Node; one of 32-bit Windows has
// a single view, where the readers that open keys plainly must reach the keys as written.
platform::RegistryViews ViewsOf(const platform::RegFile& file) {
  const std::string node = "software\\wow6432node";
  for (const platform::RegFileKey& key : file.keys) {
    if (key.root != platform::RegistryRoot::LocalMachine || key.path.size() < node.size()) continue;
    std::string head = key.path.substr(0, node.size());
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (head == node && (key.path.size() == node.size() || key.path[node.size()] == '\\')) {
      return platform::RegistryViews::Wow64;
    }
  }
  return platform::RegistryViews::Single;
}

}  // namespace

std::unique_ptr<platform::MemoryRegistry> LoadRegistryExport(const std::string& path) {
  const std::int64_t modified = ModificationTime(path);
  platform::RegFile file;
  platform::RegFileError error;
  if (!platform::ReadRegFile(path, file, error)) {
    throw ToolError(path + (error.line > 0 ? ":" + std::to_string(error.line) : "") + ": " + error.message);
  }
  auto registry = std::make_unique<platform::MemoryRegistry>(ViewsOf(file));
  registry->Import(file, modified);
  return registry;
}

}  // namespace quill::tools
