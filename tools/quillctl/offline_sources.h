#pragma once
// Seams for an offline inspection of a registry export: the export is all there is, so WMI, the process list,
// file versions, disks, network adapters and the machine facts answer nothing (rather than describe the
// machine the tool happens to run on).
#include "platform/disks.h"
#include "platform/file_version.h"
#include "platform/machine_facts.h"
#include "platform/network_adapters.h"
#include "platform/processes.h"
#include "platform/wmi.h"

namespace quill::tools {

class NoWmi final : public platform::Wmi {
 public:
  bool Query(const std::string&, const std::string&, const std::vector<std::string>&,
             std::vector<platform::WmiObject>&) override {
    return false;
  }
};

class NoProcesses final : public platform::Processes {
 public:
  bool ListExecutableNames(std::vector<std::string>&) override { return false; }
};

class NoFileVersions final : public platform::FileVersions {
 public:
  bool ReadFileVersion(const std::string&, std::string&) override { return false; }
};

class NoDisks final : public platform::Disks {
 public:
  std::unique_ptr<platform::DiskDevice> Open(const std::string&, platform::DiskAccess, platform::DiskShare) override {
    return nullptr;
  }
};

class NoNetworkAdapters final : public platform::NetworkAdapters {
 public:
  platform::SystemStatus ListAdapters(std::vector<platform::NetworkAdapter>&) override {
    return {platform::kErrorNoData};
  }
  platform::SystemStatus FirstDnsServer(std::uint32_t, std::string&) override { return {platform::kErrorNoData}; }
};

class NoMachineFacts final : public platform::MachineFacts {
 public:
  platform::SystemStatus ReadWindowsVersion(platform::WindowsVersion&) override {
    return {platform::kErrorNotSupported};
  }
  bool Is64BitWindows() override { return false; }
  platform::SystemStatus ReadPhysicalMemory(std::uint64_t&) override { return {platform::kErrorNotSupported}; }
};

}  // namespace quill::tools
