#include "collector/software/hotfix_probe.h"

#include <cstdio>
#include <vector>

#include "collector/software/registry_values.h"
#include "platform/file_time.h"

namespace quill::software {
namespace {

constexpr char kNamespace[] = "ROOT\\CIMV2";
constexpr char kQuery[] = "SELECT * FROM Win32_QuickFixEngineering";
enum Property { kCsName, kDescription, kHotFixId, kInstalledOn, kInstalledBy, kPropertyCount };

std::string Text(const platform::WmiObject& object, Property property) {
  if (object.properties.size() <= static_cast<size_t>(property)) return "";
  const platform::WmiValue& value = object.properties[property];
  if (value.kind == platform::WmiValue::Kind::Text) return value.text;
  if (value.kind == platform::WmiValue::Kind::Integer) return std::to_string(value.integer);
  return "";
}

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) parts.emplace_back();
    else parts.back().push_back(c);
  }
  return parts;
}

std::string DateText(int year, int month, int day) {
  if (year < 1601 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return "";
  char text[16];
  std::snprintf(text, sizeof text, kDateDigits, year, month, day);
  return text;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string HotfixDate(const std::string& installedOn, platform::Clock& clock) {
  std::vector<std::string> slashed = Split(installedOn, '/');
  if (slashed.size() == 3) {
    for (const std::string& part : slashed) {
      if (!AllDigits(part) || part.size() > 4) return "";
    }
    int first = std::stoi(slashed[0]), second = std::stoi(slashed[1]), year = std::stoi(slashed[2]);
    if (first > 12 && second <= 12) return DateText(year, second, first);
    return DateText(year, first, second);
  }
  std::vector<std::string> dashed = Split(installedOn, '-');
  if (dashed.size() == 3 && dashed[0].size() == 4 && AllDigits(dashed[0]) && AllDigits(dashed[1]) &&
      AllDigits(dashed[2]) && dashed[1].size() <= 2 && dashed[2].size() <= 2) {
    return DateText(std::stoi(dashed[0]), std::stoi(dashed[1]), std::stoi(dashed[2]));
  }
  if (installedOn.size() == 8 && AllDigits(installedOn)) {
    return DateText(std::stoi(installedOn.substr(0, 4)), std::stoi(installedOn.substr(4, 2)),
                    std::stoi(installedOn.substr(6, 2)));
  }
  if (installedOn.size() == 16) {
    std::uint64_t fileTime = 0;
    for (char c : installedOn) {
      int digit = HexValue(c);
      if (digit < 0) return "";
      fileTime = fileTime * 16 + static_cast<std::uint64_t>(digit);
    }
    return LocalDate(clock, platform::FileTimeToUnixSeconds(fileTime), kDateDigits);
  }
  return "";
}

int ProbeHotfixes(const SoftwareSources& sources, SoftwareCollection& collection) {
  const std::vector<std::string> properties = {"CSName", "Description", "HotFixID", "InstalledOn", "InstalledBy"};
  std::vector<platform::WmiObject> results;
  if (!sources.wmi.Query(kNamespace, kQuery, properties, results)) return 0;
  for (const platform::WmiObject& object : results) {
    std::string id = Text(object, kHotFixId);
    if (id.empty()) continue;
    InstalledSoftware record;
    record.Name = Text(object, kDescription) + " for Microsoft Window(" + id + ")";
    record.Publisher = "Microsoft";
    record.MarkAsUpdate();
    record.InstallDate = HotfixDate(Text(object, kInstalledOn), sources.clock);
    collection.AppendUnchecked(std::move(record));
  }
  return 1;
}

}  // namespace quill::software
