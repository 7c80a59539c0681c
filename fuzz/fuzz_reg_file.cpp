// Registry exports: any bytes are parsed (UTF-16 LE with BOM, UTF-8, ANSI "REGEDIT4"); what parses is
// imported into an in-memory registry, which is then walked whole.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/memory_registry.h"
#include "platform/reg_file.h"

namespace {

using namespace quill::platform;
using quill::fuzz::Require;

// Every key below the root, without recursion (the nesting depth is the input's to choose). The native view
// is walked, where every enumerated name must open.
void WalkAll(MemoryRegistry& registry, RegistryRoot root) {
  constexpr std::uint32_t kNativeView = kKeyRead | kKeyWow64_64Key;
  OpenedKey top = registry.Open(root, "", kNativeView);
  if (!top) return;
  std::vector<std::unique_ptr<RegistryKey>> pending;
  pending.push_back(std::move(top.key));
  std::size_t visited = 0;
  while (!pending.empty()) {
    std::unique_ptr<RegistryKey> key = std::move(pending.back());
    pending.pop_back();
    ++visited;
    std::uint32_t count = 0;
    if (!key->SubkeyCount(count).ok()) continue;
    RegistrySubkey subkey;
    std::uint32_t index = 0;
    for (; key->EnumSubkey(index, subkey).ok(); ++index) {
      OpenedKey child = key->OpenSubkey(subkey.name, kNativeView);
      Require(static_cast<bool>(child), "an enumerated subkey does not open", {subkey.name});
      pending.push_back(std::move(child.key));
    }
    Require(index == count, "subkey count and enumeration disagree");
  }
  Require(visited > 0, "the root was not visited");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  RegFile file;
  RegFileError error;
  if (!ParseRegFile(content, file, error)) {
    Require(error.line >= 0 && !error.message.empty(), "a refused export without a reason");
    return 0;
  }
  for (const RegFileKey& key : file.keys) {
    Require(key.path.empty() || (key.path.front() != '\\' && key.path.back() != '\\'),
            "a key path with an outer backslash", {key.path});
  }

  // The 64-bit view layout: its redirection below HKLM\SOFTWARE is the harder path of the two.
  {
    MemoryRegistry registry(RegistryViews::Wow64);
    registry.Import(file, 0);
    for (const RegFileKey& key : file.keys) {
      if (key.remove) continue;
      OpenedKey opened = registry.Open(key.root, key.path, kKeyRead);
      if (!opened) continue;  // removed by a later section, or named in a way the import converts
      for (const RegFileValue& value : key.values) {
        RegistryValue read;
        (void)opened->ReadValue(value.name, read);
      }
    }
    for (RegistryRoot root : {RegistryRoot::ClassesRoot, RegistryRoot::CurrentUser, RegistryRoot::LocalMachine,
                              RegistryRoot::Users}) {
      WalkAll(registry, root);
    }
  }
  return 0;
}
