#pragma once
// The decrypted temporary copy of the encrypted database file. A plain copy of the catalog left in the
// temporary folder is the failure that matters here, so the copy is owned: it is removed (truncated first)
// when its owner ends, and a removal that fails is told to the user and kept for the caller to name.
#include <string>

#include "platform/notifier.h"
#include "platform/temp_files.h"

namespace quill::store {

class TempDbCopy {
 public:
  TempDbCopy(platform::TempFiles& tempFiles, platform::Notifier& notifier);
  // Removes a copy still held (Remove()).
  ~TempDbCopy();
  TempDbCopy(const TempDbCopy&) = delete;
  TempDbCopy& operator=(const TempDbCopy&) = delete;

  // The copy's path; "" while none is held.
  const std::string& path() const { return path_; }
  // Makes a new empty "Aa_" file in the temporary folder and holds it (after removing one held before). False
  // when none could be created.
  [[nodiscard]] bool NewFile();
  // Removes the held copy (RemoveTempFile: truncate, delete, "操作权限不够！" on failure). True when nothing
  // is held any more; false when the removal failed, the path then being LeftBehind().
  bool Remove();
  // Stops holding the copy without removing it and returns its path ("" when none was held).
  std::string Release();
  // A copy whose removal failed: still on disk with the plain database in it. "" when none.
  const std::string& LeftBehind() const { return leftBehind_; }

 private:
  platform::TempFiles& tempFiles_;
  platform::Notifier& notifier_;
  std::string path_;
  std::string leftBehind_;
};

}  // namespace quill::store
