#pragma once
// Shared pieces of the collection driver's tests: a clock that records the driver's pauses, a notifier that
// keeps its messages, GUIDs whose texts are kept; a fresh working database with the seven tables; an in-memory
// registry as a 32-bit program sees it on 64-bit Windows; direct reads and writes of the tables that bypass the
// accessors.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "collector/software/collect_software.h"
#include "collector/store/records.h"
#include "platform/memory_registry.h"
#include "test_support.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_system_info.h"
#include "tests/support/recording_debug_output.h"
#include "tests/support/recording_notifier.h"

namespace quill::collection::testing {

struct SleepCall {
  unsigned milliseconds;
  int storedRows;  // rows of ST_Units_SoftwareCheck at the moment of the pause
  bool operator==(const SleepCall&) const = default;
};

void PrintTo(const SleepCall& call, std::ostream* out);

// Answers each query with the objects listed for the WMI class it names (none for other classes) and keeps
// every question asked.
class WmiByClass final : public platform::Wmi {
 public:
  struct Question {
    std::string wmiNamespace;
    std::string query;
    std::vector<std::string> properties;
  };
  platform::WmiStatus Query(const std::string& wmiNamespace, const std::string& query,
                            const std::vector<std::string>& properties,
                            std::vector<platform::WmiObject>& results) override;

  bool available = true;
  std::map<std::string, std::vector<platform::WmiObject>> answers;  // by class name
  std::vector<Question> asked;
};

// A row of ST_Units_SoftwareAnalysis, columns in table order.
struct AnalysisRow {
  std::string PK_Units_SoftwareAnalysis;
  std::string PK_Units;
  std::string PK_Units_PC;
  std::string PK_Software;
  std::string ActuralSoftware;
  std::string Remark;
  std::string ModifiedTime;
  std::string Modifier;
  std::string Creator;
  bool operator==(const AnalysisRow&) const = default;
};

void PrintTo(const AnalysisRow& row, std::ostream* out);

// Direct reads and writes of the working database's tables, bypassing the accessors.
// A catalog row; a null keyword is stored as NULL.
void AddCatalogRow(const std::string& key, const std::string& code, const char* keyWord, const std::string& name = "",
                   const std::string& versionName = "");
void SeedSoftwareRow(const std::string& key, const std::string& unitKey, const std::string& computerKey,
                     const std::string& name);
void SeedAnalysisRow(const std::string& key, const std::string& unitKey, const std::string& computerKey,
                     const std::string& catalogKey, const std::string& name);
// Rows of one computer in the order they were written.
std::vector<store::SoftwareCheckRecord> SoftwareRows(const std::string& computerKey);
std::vector<AnalysisRow> AnalysisRows(const std::string& computerKey);
std::vector<std::string> StoredNames(const std::string& computerKey);
int CountRows(const std::string& table);

// Where the registry readers look for products.
enum class ProductSource {
  Uninstall64,    // HKLM Uninstall in the 64-bit view: the first source
  Uninstall32,    // HKLM Uninstall redirected to Wow6432Node: the second source
  UserInstaller,  // HKCU Installer: a later source (ProductName / Version)
};

class CollectSoftwareTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  int Run(const std::string& computerKey, const std::string& unitKey, const software::CollectOptions& options = {});
  // Between the cases of a table: empties every table, removes the product and operating-system keys and
  // forgets what the fakes recorded.
  void ResetCase();

  // Registry: a product subkey with its name and version values and any further text values.
  void AddProduct(ProductSource source, const std::string& subkey, const std::string& name, const std::string& version,
                  const std::vector<std::pair<std::string, std::string>>& more = {});
  // The operating-system key with a product name, version 6.1, C:\Windows and install day 2010-03-15 (UTC).
  void SetOperatingSystem(const std::string& productName, const std::string& productId);
  // Win32_OperatingSystem answers with this serial number.
  void SetWmiSerial(const std::string& serial);
  // Win32_QuickFixEngineering lists these updates (description and HotFixID each), installed on 1/2/2020.
  void SetHotfixes(const std::vector<std::pair<std::string, std::string>>& updates);

  software::SoftwareSources Sources();
  // Distinct GUIDs whose text has letters and digits in every group; each one's text goes to guids_.
  platform::Guid NextGuid();

  quill::testing::FakeClock clock_;
  quill::testing::FakeSystemInfo system_;
  quill::testing::RecordingNotifier notifier_;
  quill::testing::RecordingDebugOutput debug_;
  std::vector<SleepCall> sleeps_;
  std::vector<std::string> guids_;  // "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X" of each GUID made
  platform::MemoryRegistry registry_{platform::RegistryViews::Wow64};
  WmiByClass wmi_;
  quill::testing::FixedProcesses processes_;
  quill::testing::FixedFileVersions fileVersions_;
};

}  // namespace quill::collection::testing

namespace quill::store {
void PrintTo(const SoftwareCheckRecord& row, std::ostream* out);
}  // namespace quill::store
