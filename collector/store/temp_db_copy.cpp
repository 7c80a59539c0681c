#include "collector/store/temp_db_copy.h"

#include <utility>

#include "collector/store/file_helpers.h"

namespace quill::store {

TempDbCopy::TempDbCopy(platform::TempFiles& tempFiles, platform::Notifier& notifier)
    : tempFiles_(tempFiles), notifier_(notifier) {}

TempDbCopy::~TempDbCopy() { Remove(); }

bool TempDbCopy::NewFile() {
  if (!Remove()) return false;
  path_ = MakeTempName(tempFiles_, "Aa_");
  return !path_.empty();
}

std::string TempDbCopy::Release() { return std::exchange(path_, std::string()); }

bool TempDbCopy::Remove() {
  if (path_.empty()) return true;
  std::string path = Release();
  if (RemoveTempFile(tempFiles_, notifier_, path)) return true;
  leftBehind_ = std::move(path);
  return false;
}

}  // namespace quill::store
