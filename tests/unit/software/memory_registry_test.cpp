// The in-memory registry: views, name rules, enumeration order, last-write times and the A-call conversions
// of imported text.
#include <gtest/gtest.h>

#include "platform/memory_registry.h"
#include "test_support.h"

namespace quill::platform {
namespace {

using testing::kFixtureTime;

constexpr char kViews[] =
    "Windows Registry Editor Version 5.00\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Q]\n\"View\"=\"64\"\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Q]\n\"View\"=\"32\"\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Q]\n\"View\"=\"classes\"\n"
    "[HKEY_LOCAL_MACHINE\\SYSTEM\\Q]\n\"View\"=\"system\"\n"
    "[HKEY_CURRENT_USER\\Software\\Q]\n\"View\"=\"user\"\n";

std::string ViewSeen(OpenedKey key) {
  if (!key) return "(no key)";
  RegistryValue value;
  if (!key->ReadValue("View", value)) return "(no value)";
  return value.data.substr(0, value.data.find('\0'));
}

class MemoryRegistryTest : public ::testing::Test {};

TEST_F(MemoryRegistryTest, ViewsFollowTheModeAndTheAccessFlags) {
  struct Case {
    RegistryViews views;
    RegistryRoot root;
    const char* path;
    std::uint32_t access;
    const char* expected;
  } cases[] = {
      {RegistryViews::Wow64, RegistryRoot::LocalMachine, "SOFTWARE\\Q", kKeyRead, "32"},
      {RegistryViews::Wow64, RegistryRoot::LocalMachine, "SOFTWARE\\Q", kKeyRead | kKeyWow64_32Key, "32"},
      {RegistryViews::Wow64, RegistryRoot::LocalMachine, "software\\q", kKeyRead | kKeyWow64_64Key, "64"},
      {RegistryViews::Wow64, RegistryRoot::LocalMachine, "SOFTWARE\\Wow6432Node\\Q", kKeyRead, "32"},
      {RegistryViews::Wow64, RegistryRoot::LocalMachine, "SOFTWARE\\Classes\\Q", kKeyRead, "classes"},
      {RegistryViews::Wow64, RegistryRoot::ClassesRoot, "Q", kKeyRead, "classes"},
      {RegistryViews::Wow64, RegistryRoot::LocalMachine, "SYSTEM\\Q", kKeyRead, "system"},
      {RegistryViews::Wow64, RegistryRoot::CurrentUser, "Software\\Q", kKeyRead, "user"},
      {RegistryViews::Single, RegistryRoot::LocalMachine, "SOFTWARE\\Q", kKeyRead, "64"},
      {RegistryViews::Single, RegistryRoot::LocalMachine, "SOFTWARE\\Q", kKeyRead | kKeyWow64_32Key, "64"},
      {RegistryViews::Single, RegistryRoot::LocalMachine, "SOFTWARE\\Q", kKeyRead | kKeyWow64_64Key, "64"},
      {RegistryViews::Single, RegistryRoot::ClassesRoot, "Q", kKeyRead, "classes"},
      {RegistryViews::Single, RegistryRoot::LocalMachine, "SOFTWARE\\Missing", kKeyRead, "(no key)"},
  };
  for (const Case& c : cases) {
    MemoryRegistry registry(c.views);
    testing::LoadText(registry, kViews);
    EXPECT_EQ(ViewSeen(registry.Open(c.root, c.path, c.access)), c.expected)
        << (c.views == RegistryViews::Wow64 ? "wow64 " : "single ") << c.path << " access " << std::hex << c.access;
  }
}

TEST_F(MemoryRegistryTest, RelativeOpensAreRedirectedOnlyWhenTheyPassSoftware) {
  MemoryRegistry registry(RegistryViews::Wow64);
  testing::LoadText(registry, kViews);
  OpenedKey machine = registry.Open(RegistryRoot::LocalMachine, "", kKeyRead);
  ASSERT_TRUE(machine);
  EXPECT_EQ(ViewSeen(machine->OpenSubkey("SOFTWARE\\Q", kKeyRead)), "32");
  EXPECT_EQ(ViewSeen(machine->OpenSubkey("SOFTWARE\\Q", kKeyRead | kKeyWow64_64Key)), "64");
  // Below SOFTWARE, a key opened in the 64-bit view stays there for plain opens of its subkeys.
  registry.SetValue(RegistryRoot::LocalMachine, "SOFTWARE\\Q\\Sub", "View", {kRegSz, std::string("64sub\0", 6)}, 1);
  OpenedKey native = registry.Open(RegistryRoot::LocalMachine, "SOFTWARE\\Q", kKeyRead | kKeyWow64_64Key);
  ASSERT_TRUE(native);
  EXPECT_EQ(ViewSeen(native->OpenSubkey("Sub", kKeyRead)), "64sub");
}

TEST_F(MemoryRegistryTest, EnumeratesInTheRegistrysCaseInsensitiveOrderWithLastWriteTimes) {
  MemoryRegistry registry(RegistryViews::Single);
  for (const char* name : {"b", "A", "c", "B2", "a0", "Z", "{1}", "\xD6\xD0\xCE\xC4"}) {
    registry.CreateKey(RegistryRoot::LocalMachine, std::string("SOFTWARE\\Order\\") + name, 100 + name[0]);
  }
  OpenedKey key = registry.Open(RegistryRoot::LocalMachine, "SOFTWARE\\Order", kKeyRead);
  ASSERT_TRUE(key);
  std::uint32_t count = 0;
  ASSERT_TRUE(key->SubkeyCount(count));
  ASSERT_EQ(count, 8u);
  std::vector<std::string> names;
  RegistrySubkey subkey;
  for (std::uint32_t i = 0; key->EnumSubkey(i, subkey); ++i) {
    names.push_back(subkey.name);
    EXPECT_EQ(subkey.lastWriteUnixSeconds, 100 + subkey.name[0]) << subkey.name;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"A", "a0", "b", "B2", "c", "Z", "{1}", "\xD6\xD0\xCE\xC4"}));
  EXPECT_FALSE(key->EnumSubkey(8, subkey));
}

// An open key enumerates from where it stood last; a subkey added or removed meanwhile, or an index asked
// out of order, still gives the subkey at that index in the current order.
TEST_F(MemoryRegistryTest, EnumerationFollowsChangesAndIndexesInAnyOrder) {
  MemoryRegistry registry(RegistryViews::Single);
  const std::string parent = "SOFTWARE\\Order";
  for (const char* name : {"b", "d", "f"}) registry.CreateKey(RegistryRoot::LocalMachine, parent + "\\" + name, 1);
  OpenedKey key = registry.Open(RegistryRoot::LocalMachine, parent, kKeyRead);
  ASSERT_TRUE(key);
  auto nameAt = [&](std::uint32_t index) {
    RegistrySubkey subkey;
    return key->EnumSubkey(index, subkey) ? subkey.name : std::string("<none>");
  };
  EXPECT_EQ(nameAt(0), "b");
  EXPECT_EQ(nameAt(1), "d");
  registry.CreateKey(RegistryRoot::LocalMachine, parent + "\\a", 1);  // before the position reached
  EXPECT_EQ(nameAt(2), "d");
  EXPECT_EQ(nameAt(0), "a");
  EXPECT_EQ(nameAt(3), "f");
  ASSERT_TRUE(registry.DeleteKey(RegistryRoot::LocalMachine, parent + "\\b"));
  EXPECT_EQ(nameAt(1), "d");
  EXPECT_EQ(nameAt(2), "f");
  EXPECT_EQ(nameAt(3), "<none>");
  registry.CreateKey(RegistryRoot::LocalMachine, parent + "\\D", 1);  // the same key: nothing changes
  EXPECT_EQ(nameAt(2), "f");
}

TEST_F(MemoryRegistryTest, NamesMatchWithoutCaseButGbkTrailBytesAreNotFolded) {
  MemoryRegistry registry(RegistryViews::Single);
  // 0x81 0x41 and 0x81 0x61 are two different GBK characters whose trail bytes look like 'A' and 'a'.
  registry.SetValue(RegistryRoot::LocalMachine, "SOFTWARE\\K\x81\x41", "Val", {kRegSz, std::string("x\0", 2)}, 1);
  EXPECT_TRUE(registry.Open(RegistryRoot::LocalMachine, "software\\k\x81\x41", kKeyRead));
  EXPECT_FALSE(registry.Open(RegistryRoot::LocalMachine, "SOFTWARE\\K\x81\x61", kKeyRead));
  // A GBK character whose trail byte is a backslash stays one path component.
  registry.CreateKey(RegistryRoot::LocalMachine, "SOFTWARE\\\x81\x5C" "B", 1);
  OpenedKey software = registry.Open(RegistryRoot::LocalMachine, "SOFTWARE", kKeyRead);
  std::vector<std::string> names;
  RegistrySubkey subkey;
  for (std::uint32_t i = 0; software->EnumSubkey(i, subkey); ++i) names.push_back(subkey.name);
  EXPECT_EQ(names, (std::vector<std::string>{"K\x81\x41", "\x81\x5C" "B"}));
  OpenedKey key = registry.Open(RegistryRoot::LocalMachine, "SOFTWARE\\k\x81\x41", kKeyRead);
  RegistryValue value;
  EXPECT_TRUE(key->ReadValue("VAL", value));
  EXPECT_FALSE(key->ReadValue("Other", value));
}

TEST_F(MemoryRegistryTest, ImportGivesWhatTheACallsReturn) {
  MemoryRegistry registry(RegistryViews::Single);
  testing::LoadText(registry,
                    "Windows Registry Editor Version 5.00\n[HKLM\\Q\\\xE4\xB8\xAD]\n"
                    "@=\"default\"\n"
                    "\"Text\"=\"\xE4\xB8\xAD\xE6\x96\x87\"\n"
                    "\"NoTerm\"=hex(1):2d,4e,87,65\n"
                    "\"Multi\"=hex(7):61,00,00,00,8c,4e,00,00,00,00\n"
                    "\"Empty\"=\"\"\n"
                    "\"EmptyHex\"=hex(1):\n"
                    "\"Bin\"=hex:00,ff\n"
                    "\"Gone\"=\"x\"\n"
                    "[HKLM\\Q\\\xE4\xB8\xAD]\n\"Gone\"=-\n");
  OpenedKey key = registry.Open(RegistryRoot::LocalMachine, "Q\\\xD6\xD0", kKeyRead);
  ASSERT_TRUE(key) << "key names are ANSI (GBK)";
  struct Case {
    const char* name;
    std::uint32_t type;
    std::string data;
  } cases[] = {
      {"", kRegSz, std::string("default\0", 8)},
      {"Text", kRegSz, std::string("\xD6\xD0\xCE\xC4\0", 5)},
      {"NoTerm", kRegSz, std::string("\xD6\xD0\xCE\xC4\0", 5)},  // the A call adds the missing terminator
      {"Multi", kRegMultiSz, std::string("a\0\xB6\xFE\0\0", 6)},
      {"Empty", kRegSz, std::string("\0", 1)},
      {"EmptyHex", kRegSz, ""},
      {"Bin", kRegBinary, std::string("\0\xFF", 2)},
  };
  for (const Case& c : cases) {
    RegistryValue value;
    ASSERT_TRUE(key->ReadValue(c.name, value)) << c.name;
    EXPECT_EQ(value.type, c.type) << c.name;
    EXPECT_EQ(value.data, c.data) << c.name;
  }
  RegistryValue gone;
  EXPECT_FALSE(key->ReadValue("Gone", gone));
  std::int64_t written = 0;
  ASSERT_TRUE(key->LastWriteTime(written));
  EXPECT_EQ(written, kFixtureTime);
}

TEST_F(MemoryRegistryTest, DeletedKeysDisappearAndTheirOpenKeysFail) {
  MemoryRegistry registry(RegistryViews::Single);
  testing::LoadText(registry,
                    "Windows Registry Editor Version 5.00\n[HKLM\\A\\B\\C]\n\"v\"=\"1\"\n[HKLM\\A\\D]\n"
                    "[-HKLM\\A\\D]\n");
  EXPECT_FALSE(registry.Open(RegistryRoot::LocalMachine, "A\\D", kKeyRead));
  OpenedKey c = registry.Open(RegistryRoot::LocalMachine, "A\\B\\C", kKeyRead);
  ASSERT_TRUE(c);
  EXPECT_TRUE(registry.DeleteKey(RegistryRoot::LocalMachine, "a\\b"));
  EXPECT_FALSE(registry.DeleteKey(RegistryRoot::LocalMachine, "a\\b"));
  EXPECT_FALSE(registry.Open(RegistryRoot::LocalMachine, "A\\B\\C", kKeyRead));
  RegistryValue value;
  std::uint32_t count = 0;
  EXPECT_FALSE(c->ReadValue("v", value));
  EXPECT_FALSE(c->SubkeyCount(count));
  OpenedKey a = registry.Open(RegistryRoot::LocalMachine, "A", kKeyRead);
  ASSERT_TRUE(a && a->SubkeyCount(count));
  EXPECT_EQ(count, 0u);
}

// Keys nested far deeper than any stack allows frames for: deleting a subtree, releasing it while a deep key
// is still open, and destroying the registry must all finish.
TEST_F(MemoryRegistryTest, KeysNestedTwoHundredThousandDeepAreDeletedAndReleased) {
  constexpr int kDepth = 200000;
  std::string path = "Deep";
  path.reserve(kDepth * 2 + 4);
  for (int i = 0; i < kDepth; ++i) path += "\\k";
  OpenedKey middle;
  {
    MemoryRegistry registry(RegistryViews::Single);
    registry.CreateKey(RegistryRoot::LocalMachine, path, kFixtureTime);
    registry.CreateKey(RegistryRoot::CurrentUser, path, kFixtureTime);
    OpenedKey deepest = registry.Open(RegistryRoot::LocalMachine, path, kKeyRead);
    ASSERT_TRUE(deepest);
    middle = registry.Open(RegistryRoot::CurrentUser, path.substr(0, kDepth), kKeyRead);
    ASSERT_TRUE(middle);
    EXPECT_TRUE(registry.DeleteKey(RegistryRoot::LocalMachine, "Deep"));
    std::uint32_t count = 0;
    EXPECT_FALSE(deepest->SubkeyCount(count));
    deepest.key.reset();
    EXPECT_FALSE(registry.Open(RegistryRoot::LocalMachine, "Deep", kKeyRead));
  }
  // The registry is gone; the key still open keeps its own subtree until it is closed.
  std::uint32_t count = 0;
  ASSERT_TRUE(middle->SubkeyCount(count));
  EXPECT_EQ(count, 1u);
  middle.key.reset();
}

}  // namespace
}  // namespace quill::platform
