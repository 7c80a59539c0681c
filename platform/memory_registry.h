#pragma once
// A registry held in memory, loaded from .reg exports: the software readers run against it in tests and in
// the command-line tool. It answers as the A calls of a 32-bit program would: names and text values in the
// ANSI code page, subkeys in the registry's own order, and (in Wow64 mode) the redirected 32-bit view.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/reg_file.h"
#include "platform/registry.h"

namespace quill::platform {

enum class RegistryViews {
  // 64-bit Windows running our 32-bit program: a plain or KEY_WOW64_32KEY open below HKLM\SOFTWARE reaches
  // SOFTWARE\Wow6432Node\..., KEY_WOW64_64KEY the native key. SOFTWARE\Classes is shared by both views.
  Wow64,
  // 32-bit Windows: one view; the view flags are ignored.
  Single,
};

class MemoryRegistry final : public Registry {
 public:
  explicit MemoryRegistry(RegistryViews views);
  ~MemoryRegistry() override;
  MemoryRegistry(const MemoryRegistry&) = delete;
  MemoryRegistry& operator=(const MemoryRegistry&) = delete;

  RegistryViews Views() const { return views_; }

  // The writers take the registry's own paths in the ANSI code page and never redirect: a 32-bit-view key is
  // written under SOFTWARE\Wow6432Node. ClassesRoot stands for HKLM\SOFTWARE\Classes. Missing parent keys are
  // created; every key created and the key written to get the given last-write time.
  void CreateKey(RegistryRoot root, const std::string& path, std::int64_t lastWriteUnixSeconds);
  void SetValue(RegistryRoot root, const std::string& path, const std::string& name, const RegistryValue& value,
                std::int64_t lastWriteUnixSeconds);
  // Remove a key with its subtree (open keys of it then fail), or one value. False when absent.
  bool DeleteKey(RegistryRoot root, const std::string& path);
  bool DeleteValue(RegistryRoot root, const std::string& path, const std::string& name);

  // Applies a parsed export. Key paths, value names and text values are converted from UTF-8 to the ANSI code
  // page (Utf8ToAnsi) as the A calls return them; a non-empty text value without terminator gets
  // one, as RegQueryValueExA adds it.
  void Import(const RegFile& file, std::int64_t lastWriteUnixSeconds);

  OpenedKey Open(RegistryRoot root, const std::string& path, std::uint32_t access) override;

  struct Node;

 private:
  std::pair<std::shared_ptr<Node>, std::string> Resolve(RegistryRoot root, const std::string& path) const;
  std::shared_ptr<Node> Writable(RegistryRoot root, const std::string& path, std::int64_t lastWriteUnixSeconds);

  RegistryViews views_;
  std::shared_ptr<Node> machine_;
  std::shared_ptr<Node> currentUser_;
  std::shared_ptr<Node> users_;
};

// Reads a .reg file from disk and imports it with the given last-write time (for example the file's
// modification time).
bool LoadRegFile(MemoryRegistry& registry, const std::string& path, std::int64_t lastWriteUnixSeconds,
                 RegFileError& error);

}  // namespace quill::platform
