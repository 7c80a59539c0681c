#include "tools/quillctl/match_command.h"

#include <cstdio>

#include "collector/analysis/software_analyzer.h"
#include "platform/clock.h"
#include "tools/quillctl/catalog_store.h"
#include "tools/quillctl/terminal_text.h"
#include "tools/quillctl/tool_error.h"

namespace quill::tools {

int MatchCommand(const std::string& catalogPath, const std::string& name, const std::string& version,
                 platform::Notifier& notifier) {
  OpenCatalogStore(catalogPath, notifier);
  analysis::SoftwareAnalyzer analyzer(platform::SystemClock());
  analyzer.LoadKeywords();  // a catalog without rules simply matches nothing
  const std::string code = analyzer.Match(FromTerminal(name), FromTerminal(version));
  if (code.empty()) return kExitNoMatch;
  std::printf("%s\n", ToTerminal(code).c_str());
  return kExitOk;
}

}  // namespace quill::tools
