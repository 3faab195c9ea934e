/*
 * Writes the plan table to an xlsx workbook with libxlsxwriter: one sheet named "倍投方案" with a
 * bold, centred header row and centred data rows below it, and every column set to width 13.
 * writeWorkbook receives fillWorkbook as a callback together with the first error that callback
 * reports.
 */
#include "app/invest_export.h"
#include "app/xlsx_file.h"

namespace cf::app {

namespace {

// Writes the sheet; the first error of libxlsxwriter, if any.
lxw_error fillWorkbook(lxw_workbook* book, const std::vector<InvestRow>& rows) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, "倍投方案");
    lxw_format* cell = workbook_add_format(book);
    format_set_align(cell, LXW_ALIGN_CENTER);
    lxw_format* title = workbook_add_format(book);
    format_set_align(title, LXW_ALIGN_CENTER);
    format_set_bold(title);

    // Errors are collected rather than returned early, so every cell is still attempted; first
    // keeps only the earliest error, starting with the column setting.
    lxw_error first = worksheet_set_column(sheet, 0, kInvestColumns - 1, 13, nullptr);
    auto writeRow = [&](lxw_row_t r, const InvestRow& cells, lxw_format* format) {
        for (lxw_col_t c = 0; c < cells.size(); ++c) {
            const lxw_error e = worksheet_write_string(sheet, r, c, cells[c].c_str(), format);
            if (first == LXW_NO_ERROR) first = e;
        }
    };
    writeRow(0, investHeader(), title);
    // Data rows start at row 1, under the header in row 0.
    for (std::size_t r = 0; r < rows.size(); ++r) writeRow(static_cast<lxw_row_t>(r + 1), rows[r], cell);
    return first;
}

}  // namespace

base::Status writeInvestXlsx(const std::filesystem::path& file, const std::vector<InvestRow>& rows) {
    return writeWorkbook(file, [&rows](lxw_workbook* book) { return fillWorkbook(book, rows); });
}

}  // namespace cf::app
