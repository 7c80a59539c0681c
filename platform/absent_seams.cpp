#include "platform/absent_seams.h"

namespace quill::platform {

OpenedKey NoRegistry::Open(RegistryRoot, const std::string&, std::uint32_t) {
  return OpenedKey{nullptr, RegistryStatus{kRegistryNotFound}};
}

WmiStatus NoWmi::Query(const std::string&, const std::string&, const std::vector<std::string>&,
                       std::vector<WmiObject>&) {
  return WmiStatus{kWmiUnavailable};
}

bool NoProcesses::ListExecutableNames(std::vector<std::string>&) { return false; }

bool NoFileVersions::ReadFileVersion(const std::string&, std::string&) { return false; }

std::unique_ptr<DiskDevice> NoDisks::Open(const std::string&, DiskAccess, DiskShare) { return nullptr; }

SystemStatus NoNetworkAdapters::ListAdapters(std::vector<NetworkAdapter>&) { return {kErrorNoData}; }

SystemStatus NoNetworkAdapters::FirstDnsServer(std::uint32_t, std::string&) { return {kErrorNoData}; }

SystemStatus NoMachineFacts::ReadWindowsVersion(WindowsVersion&) { return {kErrorNotSupported}; }

SystemStatus NoMachineFacts::ReadPhysicalMemory(std::uint64_t&) { return {kErrorNotSupported}; }

void NoDebugOutput::Write(const std::string&) {}

}  // namespace quill::platform
