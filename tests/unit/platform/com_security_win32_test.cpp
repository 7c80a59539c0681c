// COM security is the program's to set, once, at start-up: a WMI query relies on it and never sets it itself
// (COM accepts the setting only once per process, so a helper that set it would take the choice from the
// program). The calls are counted by redirecting this program's import of CoInitializeSecurity.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/system_wmi.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/com_security.h"

namespace quill::platform {
namespace {

using SecurityFunction = HRESULT(WINAPI*)(PSECURITY_DESCRIPTOR, LONG, SOLE_AUTHENTICATION_SERVICE*, void*, DWORD,
                                          DWORD, void*, DWORD, void*);

int g_securityCalls = 0;
SecurityFunction g_realSecurity = nullptr;

HRESULT WINAPI CountingSecurity(PSECURITY_DESCRIPTOR descriptor, LONG services, SOLE_AUTHENTICATION_SERVICE* list,
                                void* reserved1, DWORD authentication, DWORD impersonation, void* authList,
                                DWORD capabilities, void* reserved3) {
  ++g_securityCalls;
  return g_realSecurity(descriptor, services, list, reserved1, authentication, impersonation, authList,
                        capabilities, reserved3);
}

// The import-address-table slot through which this program calls `function` of `dll`; null when it has none.
void** ImportSlot(const char* dll, const char* function) {
  auto* base = reinterpret_cast<std::uint8_t*>(GetModuleHandleA(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) return nullptr;
  for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); entry->Name;
       ++entry) {
    if (lstrcmpiA(reinterpret_cast<const char*>(base + entry->Name), dll) != 0) continue;
    auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0) {
        return reinterpret_cast<void**>(&slots->u1.Function);
      }
    }
  }
  return nullptr;
}

// Points an import slot elsewhere for the owner's lifetime.
class ImportRedirect {
 public:
  ImportRedirect(void** slot, void* target) : slot_(slot) {
    if (!slot_) return;
    original_ = Write(target);
  }
  ~ImportRedirect() {
    if (slot_) Write(original_);
  }
  ImportRedirect(const ImportRedirect&) = delete;
  ImportRedirect& operator=(const ImportRedirect&) = delete;

  void* original() const { return original_; }

 private:
  void* Write(void* value) {
    DWORD old = 0;
    VirtualProtect(slot_, sizeof(void*), PAGE_READWRITE, &old);
    void* previous = *slot_;
    *slot_ = value;
    VirtualProtect(slot_, sizeof(void*), old, &old);
    return previous;
  }

  void** slot_;
  void* original_ = nullptr;
};

TEST(ComSecurity, IsSetByTheProgramAndNeverByAWmiQuery) {
  void** slot = ImportSlot("ole32.dll", "CoInitializeSecurity");
  ASSERT_NE(slot, nullptr) << "this program imports CoInitializeSecurity from ole32.dll";
  ImportRedirect redirect(slot, reinterpret_cast<void*>(&CountingSecurity));
  g_realSecurity = reinterpret_cast<SecurityFunction>(redirect.original());
  g_securityCalls = 0;

  // As a program starts: COM on the main thread, then the security, once.
  win32::ScopedComInitializer com;
  ASSERT_TRUE(com.usable());
  EXPECT_TRUE(SUCCEEDED(win32::InitializeComSecurity()));
  EXPECT_EQ(g_securityCalls, 1);

  std::vector<WmiObject> objects;
  ASSERT_TRUE(SystemWmi().Query("ROOT\\CIMV2", "Select * From Win32_OperatingSystem", {"Caption"}, objects));
  ASSERT_TRUE(SystemWmi().Query("ROOT\\CIMV2", "Select * From Win32_BaseBoard", {"Product"}, objects));
  EXPECT_EQ(g_securityCalls, 1) << "a WMI query set the process's COM security again";
}

}  // namespace
}  // namespace quill::platform
