#include "tools/quillctl/inventory_output.h"

#include <initializer_list>

#include "platform/code_page.h"
#include "tools/quillctl/terminal_text.h"

namespace quill::tools {
namespace {

std::string EscapeTsvField(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

void AppendTsvLine(std::string& out, std::initializer_list<const std::string*> ansiFields) {
  bool first = true;
  for (const std::string* field : ansiFields) {
    if (!first) out.push_back('\t');
    first = false;
    out += EscapeTsvField(platform::AnsiToUtf8(*field));
  }
  out.push_back('\n');
}

void AppendTextLine(std::string& out, std::initializer_list<const std::string*> ansiFields) {
  out += "  ";
  bool first = true;
  for (const std::string* field : ansiFields) {
    if (!first) out += " | ";
    first = false;
    out += ToTerminal(*field);
  }
  out.push_back('\n');
}

}  // namespace

std::string FormatInventoryTsv(const std::vector<store::SoftwareCheckRecord>& software,
                               const std::vector<AnalysisRow>& analysis) {
  std::string out =
      "PK_Units_SoftwareCheck\tPK_Units\tPK_Units_PC\tGrabName\tGrabVersion\tInstallationTime\tInstallationPath\t"
      "Remark\tModifiedTime\tModifier\tCrearonTime\tCreator\n";
  for (const store::SoftwareCheckRecord& r : software) {
    AppendTsvLine(out, {&r.PK_Units_SoftwareCheck, &r.PK_Units, &r.PK_Units_PC, &r.GrabName, &r.GrabVersion,
                        &r.InstallationTime, &r.InstallationPath, &r.Remark, &r.ModifiedTime, &r.Modifier,
                        &r.CrearonTime, &r.Creator});
  }
  out += "\nPK_Software\tModifiedTime\tActuralSoftware\tCreator\tRemark\n";
  for (const AnalysisRow& a : analysis) {
    AppendTsvLine(out, {&a.PK_Software, &a.ModifiedTime, &a.ActuralSoftware, &a.Creator, &a.Remark});
  }
  return out;
}

std::string FormatInventoryText(const std::vector<store::SoftwareCheckRecord>& software,
                                const std::vector<AnalysisRow>& analysis) {
  std::string out = "Software (" + std::to_string(software.size()) +
                    "): name | version | installed | folder | publisher | product code\n";
  for (const store::SoftwareCheckRecord& r : software) {
    AppendTextLine(out, {&r.GrabName, &r.GrabVersion, &r.InstallationTime, &r.InstallationPath, &r.Modifier,
                         &r.Remark});
  }
  out += "Analysis (" + std::to_string(analysis.size()) + "): catalog key | name | version | installed | remark\n";
  for (const AnalysisRow& a : analysis) {
    AppendTextLine(out, {&a.PK_Software, &a.ActuralSoftware, &a.Creator, &a.ModifiedTime, &a.Remark});
  }
  return out;
}

}  // namespace quill::tools
