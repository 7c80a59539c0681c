#pragma once
// The registry seam: what the software readers need of the Windows registry, shaped after their use.
// platform/win32 implements it with the Reg* calls; tests use an in-memory registry loaded from .reg files.

#include <cstdint>
#include <memory>
#include <string>

namespace quill::platform {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

// Access masks as the Win32 registry defines them.
inline constexpr std::uint32_t kKeyRead = 0x20019;
inline constexpr std::uint32_t kKeyWow64_64Key = 0x0100;
inline constexpr std::uint32_t kKeyWow64_32Key = 0x0200;

// Value types as the Win32 registry defines them.
inline constexpr std::uint32_t kRegNone = 0;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;
inline constexpr std::uint32_t kRegMultiSz = 7;
inline constexpr std::uint32_t kRegQword = 11;

// Result codes of the Win32 registry calls (LONG) that the seam passes on.
inline constexpr std::int32_t kRegistryOk = 0;              // ERROR_SUCCESS
inline constexpr std::int32_t kRegistryNotFound = 2;        // ERROR_FILE_NOT_FOUND
inline constexpr std::int32_t kRegistryNoMoreItems = 259;   // ERROR_NO_MORE_ITEMS
inline constexpr std::int32_t kRegistryKeyDeleted = 1018;   // ERROR_KEY_DELETED

// The outcome of one registry call: the system's code, kRegistryOk on success.
struct [[nodiscard]] RegistryStatus {
  std::int32_t code = kRegistryOk;
  bool ok() const { return code == kRegistryOk; }
  explicit operator bool() const { return ok(); }
};

struct RegistryValue {
  std::uint32_t type = kRegNone;
  std::string data;  // the stored bytes, whole; text values in the ANSI code page, terminator included if stored
};

struct RegistrySubkey {
  std::string name;
  std::int64_t lastWriteUnixSeconds = 0;  // UTC
};

class RegistryKey;

// An opened key, or the reason it could not be opened. Tests as true when it holds a key.
struct [[nodiscard]] OpenedKey {
  std::unique_ptr<RegistryKey> key;
  RegistryStatus status;

  explicit operator bool() const { return key != nullptr; }
  RegistryKey* operator->() const { return key.get(); }
  RegistryKey& operator*() const { return *key; }
};

// Every call reports the system's code; on failure the output arguments are left untouched.
class RegistryKey {
 public:
  virtual ~RegistryKey() = default;
  virtual RegistryStatus SubkeyCount(std::uint32_t& count) = 0;
  // Subkeys by index in the registry's own order; kRegistryNoMoreItems past the end.
  virtual RegistryStatus EnumSubkey(std::uint32_t index, RegistrySubkey& subkey) = 0;
  // Opens a subkey (a path relative to this key).
  virtual OpenedKey OpenSubkey(const std::string& path, std::uint32_t access) = 0;
  // Reads a value of this key ("" names the default value); kRegistryNotFound when absent.
  virtual RegistryStatus ReadValue(const std::string& name, RegistryValue& value) = 0;
  virtual RegistryStatus LastWriteTime(std::int64_t& unixSeconds) = 0;
};

class Registry {
 public:
  virtual ~Registry() = default;
  // Opens root\path with the access mask (view flags included).
  virtual OpenedKey Open(RegistryRoot root, const std::string& path, std::uint32_t access) = 0;
};

}  // namespace quill::platform
