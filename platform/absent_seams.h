#pragma once
// Seams for a system that lacks the facility: no key opens, WMI is unavailable, no process list, no version
// resources, no devices, no network adapters, no Windows version, no debugger. The native build's system seams are these; an offline inspection of a
// registry export uses them too, so that it describes the export rather than the machine it runs on.
#include "platform/debug_output.h"
#include "platform/disks.h"
#include "platform/file_version.h"
#include "platform/machine_facts.h"
#include "platform/network_adapters.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/wmi.h"

namespace quill::platform {

class NoRegistry final : public Registry {
 public:
  OpenedKey Open(RegistryRoot root, const std::string& path, std::uint32_t access) override;
};

class NoWmi final : public Wmi {
 public:
  WmiStatus Query(const std::string& wmiNamespace, const std::string& query,
                  const std::vector<std::string>& properties, std::vector<WmiObject>& results) override;
};

class NoProcesses final : public Processes {
 public:
  bool ListExecutableNames(std::vector<std::string>& names) override;
};

class NoFileVersions final : public FileVersions {
 public:
  bool ReadFileVersion(const std::string& path, std::string& version) override;
};

class NoDisks final : public Disks {
 public:
  std::unique_ptr<DiskDevice> Open(const std::string& devicePath, DiskAccess access, DiskShare share) override;
};

// No adapters, as Windows answers for a computer without any.
class NoNetworkAdapters final : public NetworkAdapters {
 public:
  SystemStatus ListAdapters(std::vector<NetworkAdapter>& adapters) override;
  SystemStatus FirstDnsServer(std::uint32_t index, std::string& server) override;
};

class NoMachineFacts final : public MachineFacts {
 public:
  SystemStatus ReadWindowsVersion(WindowsVersion& version) override;
  SystemStatus ReadPhysicalMemory(std::uint64_t& bytes) override;
};

class NoDebugOutput final : public DebugOutput {
 public:
  void Write(const std::string& ansiText) override;
};

}  // namespace quill::platform
