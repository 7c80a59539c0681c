#pragma once
// Fills a report-style list view with rows of analysis results (text in the system code page).
#include <windows.h>

#include <functional>
#include <vector>

#include "collector/reports/analysis_results.h"
#include "collector/shell/cycle_store.h"

namespace quill::program {

// The rows the main window's list and the details dialog show: one per matched item, the cells in the order
// of the columns below.
using ResultRowsSource = std::function<shell::TextRows()>;

// The cells shown for result rows: the software as found, then the catalog's code, name, version and type,
// then the analysis row's time.
shell::TextRows ResultListCells(const std::vector<reports::AnalysisResultRow>& rows);

// Sets the columns (once) and replaces the items with the rows.
void FillResultList(HWND list, const shell::TextRows& rows);

}  // namespace quill::program
