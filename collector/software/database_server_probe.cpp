#include "collector/software/database_server_probe.h"

#include <cctype>
#include <vector>

#include "collector/software/install_path.h"
#include "collector/software/registry_values.h"
#include "platform/ansi_text.h"

namespace quill::software {
using platform::EndsWithCharacter;
namespace {

constexpr const char* kHomeKeys[] = {"Software\\Oracle", "Software\\Oracle\\KEY_Oradb10g_home1",
                                     "Software\\Oracle\\KEY_Oradb11g_home1"};

struct OracleHome {
  std::string path;
  std::int64_t keyWritten = 0;
};

// The first ORACLE_HOME of the home keys in one view; `opened` tells whether any of them exists.
OracleHome FindHome(platform::Registry& registry, std::uint32_t access, bool& opened) {
  for (const char* path : kHomeKeys) {
    platform::OpenedKey key = registry.Open(platform::RegistryRoot::LocalMachine, path, access);
    if (!key) continue;
    opened = true;
    OracleHome home{ReadText(*key, "ORACLE_HOME"), 0};
    if (home.path.empty()) continue;
    // A key whose time cannot be read is dated 1970, as the zero it keeps.
    (void)key->LastWriteTime(home.keyWritten);
    return home;
  }
  return {};
}

bool SameNameIgnoringCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return i == a.size() && b[i] == '\0';
}

InstalledSoftware OracleRecord(const char* bits) {
  InstalledSoftware record;
  record.Name = std::string("Oracle Database") + bits;
  record.Publisher = "Oracle";
  return record;
}

}  // namespace

int ProbeDatabaseServer(const SoftwareSources& sources, SoftwareCollection& collection) {
  struct View {
    std::uint32_t access;
    const char* bits;
  };
  std::vector<View> views;
  if (sources.underWow64) {
    views.push_back({platform::kKeyRead | platform::kKeyWow64_64Key, " 64bit"});
    views.push_back({platform::kKeyRead | platform::kKeyWow64_32Key, " 32bit"});
  } else {
    views.push_back({platform::kKeyRead, " 32bit"});
  }

  bool readable = false;
  bool found = false;
  for (const View& view : views) {
    OracleHome home = FindHome(sources.registry, view.access, readable);
    if (home.path.empty()) continue;
    found = true;
    InstalledSoftware record = OracleRecord(view.bits);
    std::string folder = home.path;
    if (EndsWithCharacter(folder, '\\')) folder.pop_back();
    sources.fileVersions.ReadFileVersion(folder + "\\bin\\oracle.exe", record.Version);
    record.InstallPath = home.path;
    NormaliseInstallPath(record.InstallPath);
    record.InstallDate = LocalDate(sources.clock, home.keyWritten, kDateDigits);
    collection.Add(std::move(record));
  }

  std::vector<std::string> running;
  if (sources.processes.ListExecutableNames(running)) {
    readable = true;
    bool serverRuns = false;
    for (const std::string& name : running) serverRuns = serverRuns || SameNameIgnoringCase(name, "oracle.exe");
    // A server runs whose home is in neither view: report it, taking the machine's own width.
    if (serverRuns && !found) collection.Add(OracleRecord(sources.underWow64 ? " 64bit" : " 32bit"));
  }
  return readable ? 1 : 0;
}

}  // namespace quill::software
