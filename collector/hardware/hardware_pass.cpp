#include "collector/hardware/hardware_pass.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

#include "collector/hardware/adapters.h"
#include "collector/hardware/device_enumeration.h"
#include "collector/hardware/system_texts.h"
#include "collector/hardware/wmi_probes.h"
#include "collector/store/hardware_check_accessor.h"
#include "platform/ansi_text.h"

namespace quill::hardware {
namespace {

// The sixteen named categories in code order: the code is the position from "01".
constexpr std::array<std::string_view, 16> kCodedTypes = {
    "SystemVersion", "MainBoard", "BIOS",  "CPU",       "Memory",    "Disk",      "CDROM",     "KeyBoard",
    "Mouse",         "Monitor",   "Video", "Media",     "ADAPTER01", "ADAPTER02", "ADAPTER03", "ADAPTER04"};

// A category's text is at most what the record's 4096-byte text buffer held.
constexpr std::size_t kMaxTextBytes = 4095;

// The progress added after the adapter rows; with the steps of the categories it makes 100.
constexpr int kAdapterProgress = 10;

using DeviceList = std::vector<DeviceInstance>;
using TextSource = std::string (*)(const HardwareSources&, const DeviceList&);

struct Category {
  const char* type;
  int progress;  // added after the row; 0 for none
  TextSource text;
};

template <const char* kClassName>
std::string DeviceText(const HardwareSources& s, const DeviceList& devices) {
  return DeviceClassText(s.registry, devices, kClassName);
}

// The categories in the order of the pass, with the progress each adds.
constexpr Category kCategories[] = {
    {"SystemVersion", 10, [](const HardwareSources& s, const DeviceList&) { return SystemVersionText(s.machine, s.system); }},
    {"MainBoard", 10, [](const HardwareSources& s, const DeviceList&) { return BaseBoardText(s.wmi); }},
    {"BIOS", 0, [](const HardwareSources& s, const DeviceList&) { return BiosText(s.registry); }},
    {"CPU", 10, [](const HardwareSources& s, const DeviceList&) { return ProcessorText(s.registry); }},
    {"Memory", 10, [](const HardwareSources& s, const DeviceList&) { return MemoryText(s.wmi, s.machine); }},
    {"Disk", 10, DeviceText<kDiskClass>},
    {"CDROM", 10, DeviceText<kCdromClass>},
    {"KeyBoard", 10, DeviceText<kKeyboardClass>},
    {"Mouse", 5, DeviceText<kMouseClass>},
    {"Monitor", 10, DeviceText<kMonitorClass>},
    {"Video", 5, [](const HardwareSources& s, const DeviceList&) { return VideoText(s.wmi); }},
    {"Media", 0, DeviceText<kMediaClass>},
};

class Progress {
 public:
  explicit Progress(const HardwarePassHooks& hooks) : hooks_(hooks) {}
  void Advance(int step) {
    position_ += step;
    if (hooks_.progress) hooks_.progress(position_);
    hooks_.clock.Sleep(1);
  }

 private:
  const HardwarePassHooks& hooks_;
  int position_ = 0;
};

}  // namespace

std::string HardwareTypeCode(const std::string& hardwareType) {
  for (std::size_t i = 0; i < kCodedTypes.size(); ++i) {
    if (kCodedTypes[i] == hardwareType) {
      char code[8];
      std::snprintf(code, sizeof code, "%02d", static_cast<int>(i + 1));
      return code;
    }
  }
  return "";
}

bool InsertHardwareRow(platform::Clock& clock, const std::string& unitKey, const std::string& terminalKey,
                       const std::string& hardwareType, const std::string& description) {
  const platform::LocalTime t = clock.Now();
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%d%02d%02d%02d%02d%02d-", t.year, t.month, t.day, t.hour, t.minute, t.second);
  store::HardwareCheckAccessor table;
  store::HardwareCheckRecord& row = table.Current();
  row = store::HardwareCheckRecord{};
  row.PK_Units_HardwareCheck = stamp + terminalKey + HardwareTypeCode(hardwareType);
  row.PK_Units = unitKey;
  row.PK_Units_PC = terminalKey;
  row.HardwareType = hardwareType;
  row.Description = description;
  return table.Insert();
}

bool CollectHardware(const HardwareSources& sources, const std::string& terminalKey, const std::string& unitKey,
                     const HardwarePassHooks& hooks) {
  store::HardwareCheckAccessor table;
  if (table.ListForComputer(terminalKey) && table.RowCount() > 0) {
    // The pass never updates rows: it writes the computer's rows afresh.
    table.DeleteForComputer(terminalKey);
  }

  Progress progress(hooks);
  const DeviceList devices = ReadDeviceInstances(sources.registry);
  for (const Category& category : kCategories) {
    // A fresh text per category: one whose source finds nothing must not show the text of the one before.
    const std::string text = platform::CutText(category.text(sources, devices), kMaxTextBytes);
    // A row the store refuses is not the pass's to report (the store keeps its error).
    InsertHardwareRow(hooks.clock, unitKey, terminalKey, category.type, text);
    if (category.progress > 0) progress.Advance(category.progress);
  }

  for (std::size_t n = 1;; ++n) {
    AdapterRecord adapter;
    if (!ReadAdapter(sources.adapters, n - 1, adapter)) break;
    char type[32];
    std::snprintf(type, sizeof type, "ADAPTER%02d", static_cast<int>(n));
    InsertHardwareRow(hooks.clock, unitKey, terminalKey, type, AdapterRowText(adapter));
  }
  progress.Advance(kAdapterProgress);
  return true;
}

}  // namespace quill::hardware
