#include "collector/software/registry_readers.h"

#include <cstdio>

#include "collector/software/install_path.h"
#include "collector/software/registry_values.h"

namespace quill::software {
namespace {

using platform::kKeyRead;
using platform::Registry;
using platform::RegistryKey;
using platform::RegistryRoot;
using platform::RegistrySubkey;

constexpr char kUninstallPath[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
constexpr char kUserInstallerPath[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Installer";
constexpr char kSystemUserProductsPath[] =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Installer\\UserData\\S-1-5-18\\Products";

// Opens root\path and calls `product(key, subkey)` for every product subkey that opens, in the registry's order.
template <typename Product>
int ForEachProduct(Registry& registry, RegistryRoot root, const char* path, std::uint32_t access, Product product) {
  platform::OpenedKey parent = registry.Open(root, path, access);
  if (!parent) return 0;
  std::uint32_t count = 0;
  if (!parent->SubkeyCount(count)) return 1;
  for (std::uint32_t i = 0; i < count; ++i) {
    RegistrySubkey subkey;
    if (!parent->EnumSubkey(i, subkey)) continue;
    platform::OpenedKey key = parent->OpenSubkey(subkey.name, kKeyRead);
    if (!key) continue;
    product(*key, subkey);
  }
  return 1;
}

// The date value when it holds text, else the product key's last-write day in local time.
std::string InstallDate(platform::Clock& clock, RegistryKey& key, const RegistrySubkey& subkey, const char* pattern) {
  std::string date = ReadText(key, "InstallDate");
  return date.empty() ? LocalDate(clock, subkey.lastWriteUnixSeconds, pattern) : date;
}

bool HasDot(const std::string& version) { return version.find('.') != std::string::npos; }

// Installer products store Version as a DWORD, formatted as a signed number; a text version is taken as text.
std::string InstallerVersion(RegistryKey& key) {
  platform::RegistryValue value;
  if (!key.ReadValue("Version", value)) return "";
  if (value.type == platform::kRegSz || value.type == platform::kRegExpandSz || value.type == platform::kRegMultiSz) {
    return ReadText(key, "Version");
  }
  std::uint32_t number = 0;
  if (!ReadNumber(key, "Version", number)) return "";
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<std::int32_t>(number));
  return text;
}

void HandOver(SoftwareCollection& collection, InstalledSoftware record) {
  if (!record.Name.empty()) collection.Add(std::move(record));
}

int ReadUninstall(const SoftwareSources& sources, std::uint32_t access, SoftwareCollection& collection) {
  return ForEachProduct(sources.registry, RegistryRoot::LocalMachine, kUninstallPath, access,
                        [&](RegistryKey& key, const RegistrySubkey& subkey) {
                          InstalledSoftware record;
                          record.Name = ReadText(key, "DisplayName");
                          record.Publisher = ReadText(key, "Publisher");
                          record.Version = ReadText(key, "DisplayVersion");
                          record.InstallPath = ReadText(key, "InstallLocation");
                          NormaliseInstallPath(record.InstallPath);
                          record.InstallDate = InstallDate(sources.clock, key, subkey, kDateDigits);
                          record.UninstallCommand = ReadText(key, "UninstallString");
                          if (ReadText(key, "ParentKeyName") == "OperatingSystem") record.MarkAsUpdate();
                          std::string quiet = ReadText(key, "QuietUninstallString");
                          if (!quiet.empty()) {
                            // Such entries are listed under their key's name (often a product code).
                            record.Name = subkey.name;
                            record.UninstallCommand = quiet;
                          }
                          HandOver(collection, std::move(record));
                        });
}

int ReadUserProducts(const SoftwareSources& sources, const char* path, SoftwareCollection& collection) {
  return ForEachProduct(sources.registry, RegistryRoot::CurrentUser, path, NativeViewAccess(sources),
                        [&](RegistryKey& key, const RegistrySubkey& subkey) {
                          InstalledSoftware record;
                          record.Name = ReadText(key, "ProductName");
                          record.Publisher = ReadText(key, "Publisher");
                          record.Version = ReadText(key, "Version");
                          record.InstallPath = ReadText(key, "ProductIcon");
                          record.InstallDate = InstallDate(sources.clock, key, subkey, kDateDashed);
                          if (!HasDot(record.Version)) record.Name.clear();
                          std::string trace = ProductTraceLine(record);
                          HandOver(collection, std::move(record));
                          sources.debugOutput.Write(trace);
                        });
}

}  // namespace

std::string ProductTraceLine(const InstalledSoftware& record) {
  return "+++++++++:" + record.Name + "," + record.Publisher + "," + record.Version + "," + record.InstallDate + "," +
         record.InstallPath;
}

int ReadUninstallNativeView(const SoftwareSources& sources, SoftwareCollection& collection) {
  return ReadUninstall(sources, NativeViewAccess(sources), collection);
}

int ReadUninstall32BitView(const SoftwareSources& sources, SoftwareCollection& collection) {
  if (!sources.underWow64) return 0;  // 32-bit Windows has one view, already read
  return ReadUninstall(sources, kKeyRead, collection);
}

int ReadInstallerProducts(const SoftwareSources& sources, SoftwareCollection& collection) {
  return ForEachProduct(sources.registry, RegistryRoot::ClassesRoot, "Installer\\Products", kKeyRead,
                        [&](RegistryKey& key, const RegistrySubkey& subkey) {
                          InstalledSoftware record;
                          record.Name = ReadText(key, "ProductName");
                          record.Publisher = ReadText(key, "Publisher");
                          record.Version = InstallerVersion(key);
                          record.InstallPath = ReadText(key, "ProductIcon");
                          NormaliseInstallPath(record.InstallPath);
                          record.InstallDate = InstallDate(sources.clock, key, subkey, kDateDigits);
                          if (!HasDot(record.Version)) record.Name.clear();
                          HandOver(collection, std::move(record));
                        });
}

int ReadUserInstallerProducts(const SoftwareSources& sources, SoftwareCollection& collection) {
  return ReadUserProducts(sources, kUserInstallerPath, collection);
}

int ReadUserUninstallProducts(const SoftwareSources& sources, SoftwareCollection& collection) {
  return ReadUserProducts(sources, kUninstallPath, collection);
}

int ReadSystemUserProducts(const SoftwareSources& sources, SoftwareCollection& collection) {
  return ForEachProduct(
      sources.registry, RegistryRoot::LocalMachine, kSystemUserProductsPath, kKeyRead,
      [&](RegistryKey& product, const RegistrySubkey&) {
        std::uint32_t count = 0;
        if (!product.SubkeyCount(count)) return;
        for (std::uint32_t i = 0; i < count; ++i) {
          RegistrySubkey subkey;
          if (!product.EnumSubkey(i, subkey) || subkey.name != "InstallProperties") continue;
          platform::OpenedKey key = product.OpenSubkey(subkey.name, kKeyRead);
          if (!key) return;
          InstalledSoftware record;
          record.Name = ReadText(*key, "DisplayName");
          record.Publisher = ReadText(*key, "Publisher");
          record.Version = ReadText(*key, "DisplayVersion");
          record.InstallPath = ReadText(*key, "InstallLocation");
          record.InstallDate = InstallDate(sources.clock, *key, subkey, kDateDigits);
          HandOver(collection, std::move(record));
          return;
        }
      });
}

}  // namespace quill::software
