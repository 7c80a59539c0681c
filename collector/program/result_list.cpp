#include "collector/program/result_list.h"

#include <commctrl.h>

#include <string>

#include "platform/code_page.h"

namespace quill::program {
namespace {

struct Column {
  const wchar_t* title;
  int width;
};
constexpr Column kColumns[] = {
    {L"发现的软件", 180}, {L"编号", 80}, {L"名称", 160}, {L"版本", 100}, {L"类型", 80}, {L"比对时间", 130},
};

void EnsureColumns(HWND list) {
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  if (header && SendMessageW(header, HDM_GETITEMCOUNT, 0, 0) > 0) return;
  int index = 0;
  for (const Column& c : kColumns) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(c.title);
    column.cx = c.width;
    SendMessageW(list, LVM_INSERTCOLUMNW, index++, reinterpret_cast<LPARAM>(&column));
  }
}

}  // namespace

shell::TextRows ResultListCells(const std::vector<reports::AnalysisResultRow>& rows) {
  shell::TextRows cells;
  cells.reserve(rows.size());
  for (const reports::AnalysisResultRow& r : rows) {
    cells.push_back({r.ActuralSoftware, r.Code, r.Name, r.VersionName, r.SoftwareType, r.ModifiedTime});
  }
  return cells;
}

void FillResultList(HWND list, const shell::TextRows& rows) {
  if (!list) return;
  EnsureColumns(list);
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  int item = 0;
  for (const std::vector<std::string>& row : rows) {
    for (std::size_t c = 0; c < row.size() && c < std::size(kColumns); ++c) {
      std::wstring text = platform::AnsiToWide(row[c]);
      LVITEMW cell{};
      cell.mask = LVIF_TEXT;
      cell.iItem = item;
      cell.iSubItem = static_cast<int>(c);
      cell.pszText = text.data();
      SendMessageW(list, c == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, item, reinterpret_cast<LPARAM>(&cell));
    }
    ++item;
  }
}

}  // namespace quill::program
