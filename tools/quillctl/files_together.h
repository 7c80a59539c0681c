#pragma once
// Writes a few small files into one folder so that a failure leaves none of them changed: every file is first
// written in full beside its target, then moved over it; when a move fails, the targets already replaced get
// their former bytes back (or are removed when they did not exist).
#include <functional>
#include <string>
#include <vector>

#include "platform/temp_files.h"

namespace quill::tools {

struct FileContent {
  std::string name;   // file name within the folder
  std::string bytes;  // written exactly
};

using ReplaceFileFunction = std::function<platform::FileResult(const std::string& from, const std::string& to)>;

// `folder` names an existing folder, with or without a trailing separator. Throws a ToolError naming the file
// that could not be written. `replace` moves a written file over its target (MoveOver outside tests).
void WriteFilesTogether(const std::string& folder, const std::vector<FileContent>& files,
                        const ReplaceFileFunction& replace);

// folder + name, with a separator between them unless the folder already ends with one.
std::string PathInFolder(const std::string& folder, const std::string& name);

}  // namespace quill::tools
