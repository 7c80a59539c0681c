#pragma once
// Shared helpers of the software and registry tests: scripted seams, and the registry fixtures.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "collector/software/installed_software.h"
#include "collector/software/software_collection.h"
#include "collector/software/software_sources.h"
#include "platform/file_version.h"
#include "platform/memory_registry.h"
#include "platform/processes.h"
#include "platform/wmi.h"
#include "tests/support/fake_clock.h"
#include "tests/support/recording_debug_output.h"

namespace quill::testing {

// 2001-02-03 12:00:00 UTC: the last-write time given to every key loaded from a fixture, and the time of the
// fake clock.
inline constexpr std::int64_t kFixtureTime = FakeClock::kDefaultTime;
inline constexpr char kFixtureDay[] = "20010203";
inline constexpr char kFixtureDayDashed[] = "2001-02-03";

class ScriptedWmi final : public platform::Wmi {
 public:
  platform::WmiStatus Query(const std::string& wmiNamespace, const std::string& query,
                            const std::vector<std::string>& properties,
                            std::vector<platform::WmiObject>& results) override {
    askedNamespace = wmiNamespace;
    askedQuery = query;
    askedProperties = properties;
    ++calls;
    if (!available) return platform::WmiStatus{platform::kWmiUnavailable};
    results = objects;
    return platform::WmiStatus{};
  }

  bool available = true;
  std::vector<platform::WmiObject> objects;
  std::string askedNamespace, askedQuery;
  std::vector<std::string> askedProperties;
  int calls = 0;
};

class FixedProcesses final : public platform::Processes {
 public:
  bool ListExecutableNames(std::vector<std::string>& out) override {
    if (!available) return false;
    out = names;
    return true;
  }
  bool available = true;
  std::vector<std::string> names;
};

class FixedFileVersions final : public platform::FileVersions {
 public:
  bool ReadFileVersion(const std::string& path, std::string& version) override {
    asked.push_back(path);
    auto it = versions.find(path);
    if (it == versions.end()) return false;
    version = it->second;
    return true;
  }
  std::map<std::string, std::string> versions;
  std::vector<std::string> asked;
};

// Path of a file in tests/fixtures/registry.
std::string FixturePath(const std::string& name);

// Loads a fixture into `registry` with kFixtureTime; fails the current test when it cannot.
void LoadFixture(platform::MemoryRegistry& registry, const std::string& name);

// Parses .reg text (UTF-8, header included) into `registry` with kFixtureTime; fails the test when it cannot.
void LoadText(platform::MemoryRegistry& registry, const std::string& regText);

// A registry of the chosen machine (loaded from .reg text or the fixture), scripted seams and a collection:
// what the readers' and probes' tests run the sources on.
class SourcesTest : public ::testing::Test {
 protected:
  void Use(platform::RegistryViews views, const std::string& regText = "") {
    registry_ = std::make_unique<platform::MemoryRegistry>(views);
    wow64_ = views == platform::RegistryViews::Wow64;
    if (!regText.empty()) LoadText(*registry_, "Windows Registry Editor Version 5.00\n" + regText);
  }
  void UseFixture(platform::RegistryViews views) {
    Use(views);
    LoadFixture(*registry_, "software.reg");
  }
  software::SoftwareSources Sources() {
    return {*registry_, wmi_, processes_, fileVersions_, clock_, debug_, wow64_};
  }

  // Local time is UTC unless a test moves the clock's zone.
  FakeClock clock_;
  RecordingDebugOutput debug_;
  bool wow64_ = false;
  std::unique_ptr<platform::MemoryRegistry> registry_;
  ScriptedWmi wmi_;
  FixedProcesses processes_;
  FixedFileVersions fileVersions_;
  software::SoftwareCollection collection_;
};

}  // namespace quill::testing

namespace quill::software {
// Readable failure messages for records.
void PrintTo(const InstalledSoftware& record, std::ostream* out);
}  // namespace quill::software
