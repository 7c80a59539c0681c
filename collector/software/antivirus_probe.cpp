#include "collector/software/antivirus_probe.h"

#include "collector/software/registry_values.h"

namespace quill::software {

std::string CompactDate(const std::string& date) {
  std::string compact;
  for (char c : date) {
    if (c != '-' && c != '/') compact.push_back(c);
  }
  if (compact.size() > 8) compact.resize(8);
  return compact;
}

int ProbeAntivirus(const SoftwareSources& sources, SoftwareCollection& collection) {
  platform::OpenedKey key =
      sources.registry.Open(platform::RegistryRoot::LocalMachine, "SOFTWARE\\rising\\Rav", platform::kKeyRead);
  if (!key) return 0;
  InstalledSoftware record;
  record.Name = ReadText(*key, "name");
  record.Version = ReadText(*key, "version");
  record.InstallPath = ReadText(*key, "installpath");
  if (record.InstallPath.empty()) record.InstallPath = ReadText(*key, "IntallLocation");
  std::string date = ReadText(*key, "updatetime");
  std::int64_t written = 0;
  if (date.empty() && key->LastWriteTime(written)) date = LocalDate(sources.clock, written, kDateDigitsPadded);
  record.InstallDate = CompactDate(date);
  if (!record.Name.empty()) collection.Add(std::move(record));
  return 1;
}

}  // namespace quill::software
