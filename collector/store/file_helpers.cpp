#include "collector/store/file_helpers.h"

namespace quill::store {

std::string GetModuleDirectory(platform::SystemInfo& system) { return system.ModuleDirectory(); }

std::string MakeTempName(platform::TempFiles& tempFiles, const std::string& prefix) {
  return tempFiles.Create(prefix);
}

bool RemoveTempFile(platform::TempFiles& tempFiles, platform::Notifier& notifier, const std::string& path) {
  if (tempFiles.TruncateAndDelete(path)) return true;
  notifier.Notify(L"操作权限不够！", L"系统提示");
  return false;
}

}  // namespace quill::store
