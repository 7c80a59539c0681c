#include "collector/software/os_product_probe.h"

#include "collector/software/install_path.h"
#include "collector/software/registry_values.h"
#include "platform/ansi_text.h"

namespace quill::software {
using platform::ContainsText;

void ProbeOperatingSystem(const SoftwareSources& sources, InstalledSoftware& record) {
  using platform::RegistryRoot;
  const std::uint32_t access = NativeViewAccess(sources);
  platform::OpenedKey key =
      sources.registry.Open(RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", access);
  if (!key) return;

  record.Publisher = "Microsoft Corporation";
  record.Name = ReadText(*key, "ProductName");
  if (ContainsText(record.Name, "Microsoft Windows XP")) {
    // XP Home and Professional share the product name; the suite tells them apart.
    platform::OpenedKey options =
        sources.registry.Open(RegistryRoot::LocalMachine, "SYSTEM\\ControlSet003\\Control\\ProductOptions", access);
    if (!options) {
      options = sources.registry.Open(RegistryRoot::LocalMachine, "SYSTEM\\ControlSet001\\Control\\ProductOptions",
                                      access);
    }
    if (options && ReadText(*options, "ProductSuite") == "Personal") record.Name += " Home";
  }
  record.Version = ReadText(*key, "CurrentVersion");
  record.InstallPath = ReadText(*key, "PathName");
  NormaliseInstallPath(record.InstallPath);
  std::uint32_t installed = 0;
  // Seconds since 1970; an absent or malformed value leaves the date empty rather than inventing 1970-01-01.
  if (ReadNumber(*key, "InstallDate", installed)) {
    record.InstallDate = LocalDate(sources.clock, installed, kDateDigitsPadded);
  }
  record.ProductCode = ReadText(*key, "ProductId");
}

}  // namespace quill::software
