#include "tools/quillctl/inventory_output.h"

#include "tools/quillctl/row_output.h"

namespace quill::tools {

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
