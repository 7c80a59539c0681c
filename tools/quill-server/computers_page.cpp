#include "tools/quill-server/computers_page.h"

namespace quill::server {
namespace {

constexpr const char* kHead = R"(<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="utf-8">
<title>quill-server</title>
<style>
body { font-family: sans-serif; margin: 1.5em; }
section.computer { border-top: 1px solid #999; margin-top: 1.5em; }
table { border-collapse: collapse; margin-bottom: 1em; }
th, td { border: 1px solid #ccc; padding: 0.2em 0.6em; text-align: left; }
td.missing { color: #888; }
</style>
</head>
<body>
<h1>Computers heard from</h1>
)";

void Cell(std::string& html, std::string_view text) {
  html += "<td>";
  html += HtmlEscape(text);
  html += "</td>";
}

void AdapterTable(std::string& html, const std::vector<Adapter>& adapters) {
  html += "<h3>Adapters</h3>\n";
  if (adapters.empty()) {
    html += "<p>none</p>\n";
    return;
  }
  html += "<table class=\"adapters\">\n<tr><th>IP address</th><th>MAC address</th></tr>\n";
  for (const Adapter& adapter : adapters) {
    html += "<tr>";
    Cell(html, adapter.ip);
    Cell(html, adapter.mac);
    html += "</tr>\n";
  }
  html += "</table>\n";
}

void SoftwareTable(std::string& html, const ComputerRecord& computer, const CatalogNames& catalog) {
  html += "<h3>Matched software</h3>\n";
  if (computer.rows.empty()) {
    html += computer.lastUpload ? "<p>none</p>\n" : "<p>no upload yet</p>\n";
    return;
  }
  html +=
      "<table class=\"software\">\n<tr><th>Catalog name</th><th>Catalog version</th><th>PK_Software</th>"
      "<th>Found as</th><th>Version found</th><th>Installed</th><th>Remark</th></tr>\n";
  for (const SoftwareRow& row : computer.rows) {
    html += "<tr>";
    if (const CatalogName* name = catalog.Find(row.pkSoftware)) {
      Cell(html, name->name);
      Cell(html, name->versionName);
    } else {
      html += catalog.Loaded() ? "<td class=\"missing\" colspan=\"2\">not in the catalog</td>"
                            : "<td class=\"missing\" colspan=\"2\">no catalog given</td>";
    }
    Cell(html, row.pkSoftware);
    Cell(html, row.acturalSoftware);
    Cell(html, row.creator);
    Cell(html, row.modifiedTime);
    Cell(html, row.remark);
    html += "</tr>\n";
  }
  html += "</table>\n";
}

}  // namespace

std::string HtmlEscape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string ComputersPage(const std::vector<ComputerRecord>& computers, const CatalogNames& catalog) {
  std::string html = kHead;
  html += "<p>" + std::to_string(computers.size()) + (computers.size() == 1 ? " computer" : " computers");
  html += catalog.Loaded() ? "; catalog of " + std::to_string(catalog.Size()) + " entries" : "; no catalog given";
  html += ". Times are UTC.</p>\n";
  for (const ComputerRecord& computer : computers) {
    html += "<section class=\"computer\">\n<h2 class=\"terminal-key\">" + HtmlEscape(computer.terminalKey) + "</h2>\n";
    auto time = [](const std::optional<std::string>& text) { return text ? HtmlEscape(*text) : std::string("never"); };
    html += "<p>Last heard from: " + time(LastHeard(computer)) + " (heartbeat: " + time(computer.lastHeartbeat) +
            ", upload: " + time(computer.lastUpload) + ")</p>\n";
    AdapterTable(html, computer.adapters);
    SoftwareTable(html, computer, catalog);
    html += "</section>\n";
  }
  html += "</body>\n</html>\n";
  return html;
}

}  // namespace quill::server
