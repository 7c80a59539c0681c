#include "test_support.h"

#include <gtest/gtest.h>

namespace quill::testing {

std::string FixturePath(const std::string& name) { return std::string(QUILL_REGISTRY_FIXTURES) + "/" + name; }

void LoadFixture(platform::MemoryRegistry& registry, const std::string& name) {
  platform::RegFileError error;
  ASSERT_TRUE(platform::LoadRegFile(registry, FixturePath(name), kFixtureTime, error))
      << name << ":" << error.line << ": " << error.message;
}

void LoadText(platform::MemoryRegistry& registry, const std::string& regText) {
  platform::RegFile file;
  platform::RegFileError error;
  ASSERT_TRUE(platform::ParseRegFile(regText, file, error)) << "line " << error.line << ": " << error.message;
  registry.Import(file, kFixtureTime);
}

}  // namespace quill::testing

namespace quill::software {

void PrintTo(const InstalledSoftware& r, std::ostream* out) {
  auto field = [&](const char* name, const std::string& value) {
    *out << name << "=\"";
    for (unsigned char c : value) {
      if (c >= 0x20 && c < 0x7F) {
        *out << c;
      } else {
        static const char digits[] = "0123456789ABCDEF";
        *out << "\\x" << digits[c >> 4] << digits[c & 15];
      }
    }
    *out << "\" ";
  };
  *out << "{";
  field("Name", r.Name);
  field("Publisher", r.Publisher);
  field("Version", r.Version);
  field("InstallDate", r.InstallDate);
  field("UpdateFlag", r.UpdateFlag);
  field("InstallPath", r.InstallPath);
  field("UninstallCommand", r.UninstallCommand);
  field("ProductCode", r.ProductCode);
  *out << "}";
}

}  // namespace quill::software
