// Registry seam checks shared by the in-memory registry (both builds) and the Win32 registry (under Wine).
#include "registry_contract.h"

#include "platform/memory_registry.h"
#include "test_support.h"

namespace quill::testing {

using platform::kKeyRead;
using platform::OpenedKey;
using platform::kKeyWow64_32Key;
using platform::kKeyWow64_64Key;
using platform::RegistryKey;
using platform::RegistryRoot;
using platform::RegistryValue;

platform::Registry& FixtureMemoryRegistry() {
  static std::unique_ptr<platform::MemoryRegistry> registry = [] {
    auto loaded = std::make_unique<platform::MemoryRegistry>(platform::RegistryViews::Wow64);
    platform::RegFileError error;
    if (!platform::LoadRegFile(*loaded, FixturePath("software.reg"), kFixtureTime, error)) {
      ADD_FAILURE() << "software.reg:" << error.line << ": " << error.message;
    }
    return loaded;
  }();
  return *registry;
}

namespace {

std::string Text(RegistryKey& key, const char* name) {
  RegistryValue value;
  if (!key.ReadValue(name, value)) return "(absent)";
  return value.data.substr(0, value.data.find('\0'));
}

std::string ViewSeen(OpenedKey key) { return key ? Text(*key, "View") : "(no key)"; }

TEST_P(RegistryContract, ViewsOfA32BitProgramOn64BitWindows) {
  platform::Registry& registry = Registry();
  const std::pair<std::uint32_t, const char*> direct[] = {
      {kKeyRead, "32"}, {kKeyRead | kKeyWow64_32Key, "32"}, {kKeyRead | kKeyWow64_64Key, "64"}};
  for (const auto& [access, view] : direct) {
    EXPECT_EQ(ViewSeen(registry.Open(RegistryRoot::LocalMachine, "SOFTWARE\\QuillContract", access)), view)
        << std::hex << access;
  }
  EXPECT_EQ(ViewSeen(registry.Open(RegistryRoot::LocalMachine, "SOFTWARE\\Wow6432Node\\QuillContract", kKeyRead)), "32");
  OpenedKey machine = registry.Open(RegistryRoot::LocalMachine, "", kKeyRead);
  ASSERT_TRUE(machine);
  EXPECT_EQ(ViewSeen(machine->OpenSubkey("SOFTWARE\\QuillContract", kKeyRead)), "32");
  EXPECT_EQ(ViewSeen(machine->OpenSubkey("SOFTWARE\\QuillContract", kKeyRead | kKeyWow64_64Key)), "64");
  // Below SOFTWARE a key opened in the 64-bit view keeps its subkeys' plain opens in that view.
  OpenedKey uninstall = registry.Open(
      RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", kKeyRead | kKeyWow64_64Key);
  ASSERT_TRUE(uninstall);
  OpenedKey shared = uninstall->OpenSubkey("Uninstall\\QuillShared", kKeyRead);
  ASSERT_TRUE(shared);
  EXPECT_EQ(Text(*shared, "DisplayVersion"), "1.0 (64-bit)");
}

TEST_P(RegistryContract, ClassesRootIsTheMachinesSharedClassesKey) {
  platform::Registry& registry = Registry();
  for (std::uint32_t access : {kKeyRead, kKeyRead | kKeyWow64_64Key}) {
    OpenedKey viaRoot = registry.Open(RegistryRoot::ClassesRoot, "QuillContractClass", access);
    OpenedKey viaMachine =
        registry.Open(RegistryRoot::LocalMachine, "SOFTWARE\\Classes\\QuillContractClass", access);
    ASSERT_TRUE(viaRoot && viaMachine) << std::hex << access;
    EXPECT_EQ(Text(*viaRoot, "Where"), "classes");
    EXPECT_EQ(Text(*viaMachine, "Where"), "classes");
  }
  OpenedKey user = registry.Open(RegistryRoot::CurrentUser, "Software\\QuillContract", kKeyRead);
  ASSERT_TRUE(user);
  EXPECT_EQ(Text(*user, "Who"), "user");
  const platform::OpenedKey missing =
      registry.Open(RegistryRoot::LocalMachine, "SOFTWARE\\QuillContract\\NoSuchKey", kKeyRead);
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.status.code, platform::kRegistryNotFound);
}

TEST_P(RegistryContract, ValuesReadWholeAsTheACallsGiveThem) {
  OpenedKey key =
      Registry().Open(RegistryRoot::LocalMachine, "SOFTWARE\\QuillContract\\Values", kKeyRead | kKeyWow64_64Key);
  ASSERT_TRUE(key);
  struct Case {
    const char* name;
    std::uint32_t type;
    std::string data;
  } cases[] = {
      {"", platform::kRegSz, std::string("default text\0", 13)},
      {"Text", platform::kRegSz, std::string("Quill \xD6\xD0\xCE\xC4\0", 11)},
      {"Quote", platform::kRegSz, std::string("it's \"quoted\" \\ path\0", 21)},
      {"Long", platform::kRegSz, std::string(600, 'L') + '\0'},
      {"Binary", platform::kRegBinary, "1.0"},
      {"ShortDword", platform::kRegDword, "\x01\x02"},
      {"Dword", platform::kRegDword, "\x04\x03\x02\x01"},
      {"Qword", platform::kRegQword, std::string("\x01\0\0\0\0\0\0\x80", 8)},
      {"NoTerminator", platform::kRegSz, std::string("AB\0", 3)},
      {"ChineseNoTerminator", platform::kRegSz, std::string("\xD6\xD0\xCE\xC4\0", 5)},
      {"Embedded", platform::kRegSz, std::string("A\0B\0", 4)},
      {"Expand", platform::kRegExpandSz, std::string("%SystemRoot%\\quill\0", 19)},
      {"Multi", platform::kRegMultiSz, std::string("one\0\xB6\xFE\0\0", 8)},
      {"EmptyText", platform::kRegSz, std::string("\0", 1)},
      {"EmptyBinary", platform::kRegBinary, ""},
  };
  for (const Case& c : cases) {
    RegistryValue value;
    ASSERT_TRUE(key->ReadValue(c.name, value)) << c.name;
    EXPECT_EQ(value.type, c.type) << c.name;
    EXPECT_EQ(value.data, c.data) << c.name;
  }
  // A value that is not there reads as ERROR_FILE_NOT_FOUND and leaves the output alone.
  RegistryValue value{platform::kRegDword, "kept"};
  const platform::RegistryStatus missing = key->ReadValue("NoSuchValue", value);
  EXPECT_EQ(missing.code, platform::kRegistryNotFound);
  EXPECT_EQ(value.type, platform::kRegDword);
  EXPECT_EQ(value.data, "kept");
}

TEST_P(RegistryContract, SubkeysInTheRegistrysOrderWithTheirLastWriteTimes) {
  OpenedKey key =
      Registry().Open(RegistryRoot::LocalMachine, "SOFTWARE\\QuillContract\\Order", kKeyRead | kKeyWow64_64Key);
  ASSERT_TRUE(key);
  std::uint32_t count = 0;
  ASSERT_TRUE(key->SubkeyCount(count));
  EXPECT_EQ(count, 8u);
  std::vector<std::string> names;
  platform::RegistrySubkey subkey;
  for (std::uint32_t i = 0; key->EnumSubkey(i, subkey); ++i) {
    names.push_back(subkey.name);
    OpenedKey child = key->OpenSubkey(subkey.name, kKeyRead);
    ASSERT_TRUE(child) << subkey.name;
    std::int64_t written = 0;
    ASSERT_TRUE(child->LastWriteTime(written));
    EXPECT_EQ(written, subkey.lastWriteUnixSeconds) << subkey.name;
    EXPECT_GT(written, 0) << subkey.name;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"A", "a0", "b", "B2", "c", "Z", "{1}", "\xD6\xD0\xCE\xC4"}));
  platform::RegistrySubkey kept{"kept", 7};
  EXPECT_EQ(key->EnumSubkey(count, kept).code, platform::kRegistryNoMoreItems);
  EXPECT_EQ(kept.name, "kept");
  EXPECT_EQ(kept.lastWriteUnixSeconds, 7);
}

INSTANTIATE_TEST_SUITE_P(Memory, RegistryContract, ::testing::Values(RegistryBackend{"Memory", FixtureMemoryRegistry}),
                         BackendName);

}  // namespace
}  // namespace quill::testing
