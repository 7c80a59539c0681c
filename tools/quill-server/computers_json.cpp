#include "tools/quill-server/computers_json.h"

namespace quill::server {
namespace {

Json OptionalText(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

Json SoftwareJson(const SoftwareRow& row, const CatalogNames& catalog) {
  const CatalogName* name = catalog.Find(row.pkSoftware);
  return {{"PK_Software", row.pkSoftware},
          {"ModifiedTime", row.modifiedTime},
          {"ActuralSoftware", row.acturalSoftware},
          {"Creator", row.creator},
          {"Remark", row.remark},
          {"catalogName", name ? Json(name->name) : Json(nullptr)},
          {"catalogVersionName", name ? Json(name->versionName) : Json(nullptr)}};
}

}  // namespace

Json ComputersJson(const std::vector<ComputerRecord>& computers, const CatalogNames& catalog) {
  Json list = Json::array();
  for (const ComputerRecord& computer : computers) {
    Json adapters = Json::array();
    for (const Adapter& adapter : computer.adapters) adapters.push_back({{"ip", adapter.ip}, {"mac", adapter.mac}});
    Json software = Json::array();
    for (const SoftwareRow& row : computer.rows) software.push_back(SoftwareJson(row, catalog));
    list.push_back({{"terminalKey", computer.terminalKey},
                    {"lastHeard", OptionalText(LastHeard(computer))},
                    {"lastHeartbeat", OptionalText(computer.lastHeartbeat)},
                    {"lastUpload", OptionalText(computer.lastUpload)},
                    {"adapters", std::move(adapters)},
                    {"software", std::move(software)}});
  }
  return {{"computers", std::move(list)}};
}

}  // namespace quill::server
