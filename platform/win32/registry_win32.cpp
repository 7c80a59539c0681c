// The registry seam over the Win32 A calls. Names and text values arrive in the ANSI code page.
#include <windows.h>

#include <string>

#include "platform/file_time.h"
#include "platform/registry.h"
#include "platform/system_registry.h"
#include "platform/win32/file_time_win32.h"
#include "platform/win32/unique_handle.h"

namespace quill::platform {
namespace {

using win32::UniqueHkey;

// A registry name is at most 255 UTF-16 characters, which can take two bytes each in the ANSI code page.
constexpr DWORD kNameBufferChars = 512;
// A value that keeps changing between the size query and the read is given up after this many tries.
constexpr int kReadAttempts = 8;

std::int64_t UnixSeconds(const FILETIME& ft) { return FileTimeToUnixSeconds(win32::FileTimeTicks(ft)); }

RegistryStatus Status(LONG code) { return RegistryStatus{static_cast<std::int32_t>(code)}; }

OpenedKey OpenBelow(HKEY parent, const std::string& path, std::uint32_t access);

HKEY RootHandle(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::ClassesRoot: return HKEY_CLASSES_ROOT;
    case RegistryRoot::CurrentUser: return HKEY_CURRENT_USER;
    case RegistryRoot::Users: return HKEY_USERS;
    case RegistryRoot::LocalMachine: break;
  }
  return HKEY_LOCAL_MACHINE;
}

class Win32Key final : public RegistryKey {
 public:
  explicit Win32Key(UniqueHkey key) : key_(std::move(key)) {}

  RegistryStatus SubkeyCount(std::uint32_t& count) override {
    DWORD n = 0;
    const LONG rc = RegQueryInfoKeyA(key_.get(), nullptr, nullptr, nullptr, &n, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr);
    if (rc == ERROR_SUCCESS) count = n;
    return Status(rc);
  }

  RegistryStatus EnumSubkey(std::uint32_t index, RegistrySubkey& subkey) override {
    std::string name(kNameBufferChars, '\0');
    for (;;) {
      DWORD length = static_cast<DWORD>(name.size());
      FILETIME written{};
      LONG rc = RegEnumKeyExA(key_.get(), index, name.data(), &length, nullptr, nullptr, nullptr, &written);
      if (rc == ERROR_MORE_DATA && name.size() < 32768) {
        name.resize(name.size() * 2);
        continue;
      }
      if (rc != ERROR_SUCCESS) return Status(rc);
      name.resize(length);
      subkey.name = name;
      subkey.lastWriteUnixSeconds = UnixSeconds(written);
      return Status(rc);
    }
  }

  OpenedKey OpenSubkey(const std::string& path, std::uint32_t access) override {
    return OpenBelow(key_.get(), path, access);
  }

  RegistryStatus ReadValue(const std::string& name, RegistryValue& value) override {
    // The whole value: ask for its size, then read; grow when it has grown in between.
    DWORD type = REG_NONE;
    DWORD size = 0;
    LONG rc = RegQueryValueExA(key_.get(), name.c_str(), nullptr, &type, nullptr, &size);
    if (rc != ERROR_SUCCESS) return Status(rc);
    std::string data;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
      // One spare byte: the A call may add a terminator to text stored without one.
      data.assign(static_cast<size_t>(size) + 1, '\0');
      DWORD got = size + 1;
      rc = RegQueryValueExA(key_.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &got);
      if (rc == ERROR_SUCCESS) {
        data.resize(got <= data.size() ? got : data.size());
        value.type = type;
        value.data = std::move(data);
        return Status(rc);
      }
      if (rc != ERROR_MORE_DATA) return Status(rc);
      size = got > size ? got : size * 2 + 16;
    }
    return Status(ERROR_MORE_DATA);
  }

  RegistryStatus LastWriteTime(std::int64_t& unixSeconds) override {
    FILETIME written{};
    const LONG rc = RegQueryInfoKeyA(key_.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, &written);
    if (rc == ERROR_SUCCESS) unixSeconds = UnixSeconds(written);
    return Status(rc);
  }

 private:
  UniqueHkey key_;
};

OpenedKey OpenBelow(HKEY parent, const std::string& path, std::uint32_t access) {
  UniqueHkey key;
  const LONG rc = RegOpenKeyExA(parent, path.c_str(), 0, access, key.put());
  if (rc != ERROR_SUCCESS) return OpenedKey{nullptr, Status(rc)};
  return OpenedKey{std::make_unique<Win32Key>(std::move(key)), Status(rc)};
}

class Win32Registry final : public Registry {
 public:
  OpenedKey Open(RegistryRoot root, const std::string& path, std::uint32_t access) override {
    return OpenBelow(RootHandle(root), path, access);
  }
};

}  // namespace

Registry& SystemRegistry() {
  static Win32Registry registry;
  return registry;
}

}  // namespace quill::platform
