// The three configuration files of the program folder: each present or missing, with any bytes. The
// settings must come out as a plain model of the line rule says (text-mode lines of at most 255 characters,
// CR LF as one line end, cut at NUL, input ended by Ctrl-Z).
#include <FuzzedDataProvider.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "collector/shell/config_loader.h"
#include "fuzz/fuzz_support.h"

namespace {

using quill::fuzz::Require;
using quill::fuzz::ScratchFolder;
using quill::shell::Settings;

// The lines a reader hands out for the file's bytes, then "" for ever.
class LineModel {
 public:
  explicit LineModel(std::string bytes) {
    const std::size_t ctrlZ = bytes.find('\x1A');
    if (ctrlZ != std::string::npos) bytes.resize(ctrlZ);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
      text_.push_back(bytes[i]);
    }
  }
  std::string Next() {
    std::string line;
    while (pos_ < text_.size() && line.size() < 255) {
      line.push_back(text_[pos_++]);
      if (line.back() == '\n') break;
    }
    if (!line.empty() && line.back() == '\n') line.pop_back();
    const std::size_t nul = line.find('\0');
    if (nul != std::string::npos) line.resize(nul);
    return line;
  }

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

std::optional<std::string> MaybeFile(FuzzedDataProvider& input) {
  if (!input.ConsumeBool()) return std::nullopt;
  return input.ConsumeRandomLengthString(2048);
}

Settings Sentinels() {
  Settings settings;
  settings.ReportInterval = -7;
  settings.UnitKey = "unit?";
  settings.TerminalKey = "terminal?";
  settings.AssetNumber = "asset?";
  settings.UserName = "user?";
  settings.Department = "department?";
  settings.ComputerBrand = "brand?";
  settings.ComputerType = "type?";
  settings.ServerHost = "host?";
  settings.ServerPort = "port?";
  return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::optional<std::string> netSetup = MaybeFile(input);
  const std::optional<std::string> terminalInfo = MaybeFile(input);
  const std::optional<std::string> networkSetting = MaybeFile(input);

  const ScratchFolder& folder = ScratchFolder::Instance();
  folder.Clear();
  if (netSetup) folder.Write(quill::shell::kNetSetupFileName, *netSetup);
  if (terminalInfo) folder.Write(quill::shell::kTerminalInfoFileName, *terminalInfo);
  if (networkSetting) folder.Write(quill::shell::kNetworkSettingFileName, *networkSetting);

  Settings settings = Sentinels();
  quill::shell::LoadConfiguration(folder.PathOf(quill::shell::kNetSetupFileName), folder.Directory(), settings);

  const Settings before = Sentinels();
  if (!netSetup) {
    Require(settings.ReportInterval == before.ReportInterval && settings.UnitKey == before.UnitKey &&
                settings.TerminalKey == before.TerminalKey && settings.ServerHost == before.ServerHost &&
                settings.PostDataPath.empty(),
            "settings changed although netSetup.dll is missing");
    return 0;
  }

  LineModel net(*netSetup);
  const std::string intervalLine = net.Next();
  Require(settings.ReportInterval >= 10000 && settings.ReportInterval <= INT_MAX,
          "report interval outside 10 s .. the timer's longest period", {intervalLine});
  if (intervalLine.empty()) Require(settings.ReportInterval == 60000, "empty interval line is not 60 s");
  Require(settings.UnitKey == net.Next(), "unit key is not the second line", {*netSetup, settings.UnitKey});
  Require(settings.PostDataPath == quill::shell::kPostDataPath &&
              settings.HeartbeatPath == quill::shell::kHeartbeatPath,
          "server paths not set");

  if (terminalInfo) {
    LineModel lic(*terminalInfo);
    const std::vector<std::string> expected = {lic.Next(), lic.Next(), lic.Next(),
                                               lic.Next(), lic.Next(), lic.Next()};
    const std::string userName = expected[2].empty() ? quill::shell::kDefaultUserName : expected[2];
    Require(settings.TerminalKey == expected[0] && settings.AssetNumber == expected[1] &&
                settings.UserName == userName && settings.Department == expected[3] &&
                settings.ComputerBrand == expected[4] && settings.ComputerType == expected[5],
            "terminal information differs from the file's lines", {*terminalInfo});
  } else {
    Require(settings.TerminalKey.empty() && settings.AssetNumber.empty() &&
                settings.UserName == quill::shell::kDefaultUserName && settings.Department.empty() &&
                settings.ComputerBrand.empty() && settings.ComputerType.empty(),
            "terminal information not reset for a missing softwareTool.lic");
  }

  if (networkSetting) {
    LineModel server(*networkSetting);
    const std::string host = server.Next();
    const std::string port = server.Next();
    Require(settings.ServerHost == host && settings.ServerPort == port, "server address differs from the file",
            {*networkSetting, settings.ServerHost, settings.ServerPort});
  } else {
    Require(settings.ServerHost == before.ServerHost && settings.ServerPort == before.ServerPort,
            "server address changed although NetworkSetting.dll is missing");
  }
  return 0;
}
