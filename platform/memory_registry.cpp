#include "platform/memory_registry.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/code_page.h"
#include "platform/lead_bytes.h"
#include "platform/unicode.h"

namespace quill::platform {

struct MemoryRegistry::Node {
  std::string name;  // ANSI, as RegEnumKeyExA reports it
  std::int64_t lastWrite = 0;
  bool software = false;  // HKLM\SOFTWARE: the key below which the 32-bit view is redirected
  bool deleted = false;
  // Counts changes to the list of subkeys, so that an enumeration cursor knows when it went stale.
  std::uint64_t subkeyRevision = 0;
  // Keyed by the folded name, so the map order is the registry's enumeration order.
  std::map<std::u16string, std::shared_ptr<Node>> subkeys;
  std::map<std::u16string, RegistryValue> values;

  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  // A hostile export can nest keys hundreds of thousands deep: the subtree is released from a work list, never
  // by one destructor calling the next. A subkey still held by an open key keeps its own subtree.
  ~Node() {
    std::vector<std::shared_ptr<Node>> pending;
    TakeSubkeys(pending);
    while (!pending.empty()) {
      std::shared_ptr<Node> node = std::move(pending.back());
      pending.pop_back();
      if (node.use_count() == 1) node->TakeSubkeys(pending);
    }
  }

  void TakeSubkeys(std::vector<std::shared_ptr<Node>>& into) {
    for (auto& [folded, child] : subkeys) into.push_back(std::move(child));
    subkeys.clear();
  }
};

namespace {

using Node = MemoryRegistry::Node;

constexpr char kWow64Node[] = "Wow6432Node";

// Registry names compare without regard to case, and Windows enumerates them in the order of their upper-cased
// UTF-16 form (Wine lower-cases instead, which differs only for the characters between 'Z' and 'a').
// Only ASCII letters are folded (other scripts in the ANSI code page have no case to speak of here).
std::u16string Fold(const std::string& ansi) {
  bool ascii = true;
  for (char c : ansi) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  std::u16string units;
  if (ascii) {
    units.assign(ansi.begin(), ansi.end());
  } else {
    units = Utf8ToUtf16(AnsiToUtf8(ansi));
  }
  for (char16_t& u : units) {
    if (u >= u'a' && u <= u'z') u = static_cast<char16_t>(u - u'a' + u'A');
  }
  return units;
}

// Splits at backslashes that are characters of their own, not the trail byte of a double-byte character.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string current;
  SystemLeadBytes().ForEachCharacter(path, [&](size_t pos, size_t length) {
    if (length == 1 && path[pos] == '\\') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current.append(path, pos, length);
    }
    return false;
  });
  if (!current.empty()) parts.push_back(current);
  return parts;
}

std::shared_ptr<Node> Child(const std::shared_ptr<Node>& node, const std::string& name) {
  auto it = node->subkeys.find(Fold(name));
  return it == node->subkeys.end() ? nullptr : it->second;
}

bool Named(const std::string& name, const char* expected) { return Fold(name) == Fold(expected); }

void MarkDeleted(Node& top) {
  std::vector<Node*> pending{&top};
  while (!pending.empty()) {
    Node* node = pending.back();
    pending.pop_back();
    node->deleted = true;
    for (auto& [folded, child] : node->subkeys) pending.push_back(child.get());
  }
}

// Walks `path` from `start` as an open with `access` would, redirecting below HKLM\SOFTWARE when asked.
std::shared_ptr<Node> Descend(std::shared_ptr<Node> start, const std::string& path, bool redirect) {
  std::vector<std::string> parts = SplitPath(path);
  std::shared_ptr<Node> current = std::move(start);
  for (const std::string& part : parts) {
    if (current->software && redirect && !Named(part, kWow64Node) && !Named(part, "Classes")) {
      current = Child(current, kWow64Node);
      if (!current) return nullptr;
    }
    current = Child(current, part);
    if (!current) return nullptr;
  }
  if (!parts.empty() && current->software && redirect) current = Child(current, kWow64Node);
  return current;
}

class MemoryKey final : public RegistryKey {
 public:
  MemoryKey(std::shared_ptr<Node> node, RegistryViews views) : node_(std::move(node)), views_(views) {}

  RegistryStatus SubkeyCount(std::uint32_t& count) override {
    if (node_->deleted) return RegistryStatus{kRegistryKeyDeleted};
    count = static_cast<std::uint32_t>(node_->subkeys.size());
    return RegistryStatus{};
  }

  RegistryStatus EnumSubkey(std::uint32_t index, RegistrySubkey& subkey) override {
    if (node_->deleted) return RegistryStatus{kRegistryKeyDeleted};
    if (index >= node_->subkeys.size()) return RegistryStatus{kRegistryNoMoreItems};
    // Readers ask for index 0, 1, 2...: walking from the last position keeps a key of many thousand subkeys
    // linear to enumerate, where walking from the first subkey every time would be quadratic.
    if (cursorRevision_ != node_->subkeyRevision || !cursorValid_ || index < cursorIndex_) {
      cursor_ = node_->subkeys.begin();
      cursorIndex_ = 0;
      cursorRevision_ = node_->subkeyRevision;
      cursorValid_ = true;
    }
    std::advance(cursor_, index - cursorIndex_);
    cursorIndex_ = index;
    subkey.name = cursor_->second->name;
    subkey.lastWriteUnixSeconds = cursor_->second->lastWrite;
    return RegistryStatus{};
  }

  OpenedKey OpenSubkey(const std::string& path, std::uint32_t access) override {
    if (node_->deleted) return OpenedKey{nullptr, RegistryStatus{kRegistryKeyDeleted}};
    bool redirect = views_ == RegistryViews::Wow64 && !(access & kKeyWow64_64Key);
    std::shared_ptr<Node> node = Descend(node_, path, redirect);
    if (!node) return OpenedKey{nullptr, RegistryStatus{kRegistryNotFound}};
    return OpenedKey{std::make_unique<MemoryKey>(std::move(node), views_), RegistryStatus{}};
  }

  RegistryStatus ReadValue(const std::string& name, RegistryValue& value) override {
    if (node_->deleted) return RegistryStatus{kRegistryKeyDeleted};
    auto it = node_->values.find(Fold(name));
    if (it == node_->values.end()) return RegistryStatus{kRegistryNotFound};
    value = it->second;
    return RegistryStatus{};
  }

  RegistryStatus LastWriteTime(std::int64_t& unixSeconds) override {
    if (node_->deleted) return RegistryStatus{kRegistryKeyDeleted};
    unixSeconds = node_->lastWrite;
    return RegistryStatus{};
  }

 private:
  std::shared_ptr<Node> node_;
  RegistryViews views_;
  // Where the last enumeration stood, valid while the node's subkey list is unchanged.
  std::map<std::u16string, std::shared_ptr<Node>>::iterator cursor_;
  std::uint32_t cursorIndex_ = 0;
  std::uint64_t cursorRevision_ = 0;
  bool cursorValid_ = false;
};

}  // namespace

MemoryRegistry::MemoryRegistry(RegistryViews views)
    : views_(views),
      machine_(std::make_shared<Node>()),
      currentUser_(std::make_shared<Node>()),
      users_(std::make_shared<Node>()) {}

MemoryRegistry::~MemoryRegistry() = default;

std::pair<std::shared_ptr<Node>, std::string> MemoryRegistry::Resolve(RegistryRoot root, const std::string& path) const {
  switch (root) {
    case RegistryRoot::CurrentUser: return {currentUser_, path};
    case RegistryRoot::Users: return {users_, path};
    case RegistryRoot::ClassesRoot:
      return {machine_, path.empty() ? "SOFTWARE\\Classes" : "SOFTWARE\\Classes\\" + path};
    case RegistryRoot::LocalMachine: break;
  }
  return {machine_, path};
}

OpenedKey MemoryRegistry::Open(RegistryRoot root, const std::string& path, std::uint32_t access) {
  auto [start, full] = Resolve(root, path);
  return MemoryKey(start, views_).OpenSubkey(full, access);
}

std::shared_ptr<Node> MemoryRegistry::Writable(RegistryRoot root, const std::string& path,
                                               std::int64_t lastWriteUnixSeconds) {
  auto [current, full] = Resolve(root, path);
  for (const std::string& part : SplitPath(full)) {
    std::shared_ptr<Node>& slot = current->subkeys[Fold(part)];
    if (!slot) {
      ++current->subkeyRevision;
      slot = std::make_shared<Node>();
      slot->name = part;
      slot->lastWrite = lastWriteUnixSeconds;
      slot->software = current == machine_ && Named(part, "SOFTWARE");
    }
    current = slot;
  }
  current->lastWrite = lastWriteUnixSeconds;
  return current;
}

void MemoryRegistry::CreateKey(RegistryRoot root, const std::string& path, std::int64_t lastWriteUnixSeconds) {
  Writable(root, path, lastWriteUnixSeconds);
}

void MemoryRegistry::SetValue(RegistryRoot root, const std::string& path, const std::string& name,
                              const RegistryValue& value, std::int64_t lastWriteUnixSeconds) {
  Writable(root, path, lastWriteUnixSeconds)->values[Fold(name)] = value;
}

bool MemoryRegistry::DeleteKey(RegistryRoot root, const std::string& path) {
  auto [start, full] = Resolve(root, path);
  std::vector<std::string> parts = SplitPath(full);
  if (parts.empty()) return false;  // the roots themselves stay
  std::string last = parts.back();
  parts.pop_back();
  std::shared_ptr<Node> parent = start;
  for (const std::string& part : parts) {
    parent = Child(parent, part);
    if (!parent) return false;
  }
  auto it = parent->subkeys.find(Fold(last));
  if (it == parent->subkeys.end()) return false;
  MarkDeleted(*it->second);
  parent->subkeys.erase(it);
  ++parent->subkeyRevision;
  return true;
}

bool MemoryRegistry::DeleteValue(RegistryRoot root, const std::string& path, const std::string& name) {
  auto [start, full] = Resolve(root, path);
  std::shared_ptr<Node> node = Descend(start, full, false);
  return node && node->values.erase(Fold(name)) > 0;
}

void MemoryRegistry::Import(const RegFile& file, std::int64_t lastWriteUnixSeconds) {
  for (const RegFileKey& key : file.keys) {
    std::string path = Utf8ToAnsi(key.path);
    if (key.remove) {
      DeleteKey(key.root, path);
      continue;
    }
    CreateKey(key.root, path, lastWriteUnixSeconds);
    for (const RegFileValue& v : key.values) {
      std::string name = Utf8ToAnsi(v.name);
      if (v.remove) {
        DeleteValue(key.root, path, name);
        continue;
      }
      RegistryValue value{v.type, v.data};
      if (v.type == kRegSz || v.type == kRegExpandSz || v.type == kRegMultiSz) {
        value.data = Utf8ToAnsi(v.data);
        if (!value.data.empty() && value.data.back() != '\0') value.data.push_back('\0');
      }
      SetValue(key.root, path, name, value, lastWriteUnixSeconds);
    }
  }
}

bool LoadRegFile(MemoryRegistry& registry, const std::string& path, std::int64_t lastWriteUnixSeconds,
                 RegFileError& error) {
  RegFile file;
  if (!ReadRegFile(path, file, error)) return false;
  registry.Import(file, lastWriteUnixSeconds);
  return true;
}

}  // namespace quill::platform
