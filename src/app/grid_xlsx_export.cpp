/*
 * Writes a GridTable as a single-sheet .xlsx file with libxlsxwriter. Column widths are converted
 * from pixels to Excel's character units. Each uncovered cell is written once, and spanning cells
 * are written as merged ranges. Cells with the same colour, boldness and size share one format.
 * writeWorkbook supplies the workbook, and fillWorkbook returns the first libxlsxwriter error it
 * met while still writing the rest.
 */
#include <map>
#include <tuple>

#include "app/grid_export.h"
#include "app/xlsx_file.h"

namespace cf::app {

namespace {

constexpr double kPixelsPerCharacter = 7.0;  // Excel's column width unit at the default font

lxw_color_t rgbOf(CellColor color) {
    switch (color) {
        case CellColor::Red: return 0xFF0000;
        case CellColor::Magenta: return 0xFF00FF;
        case CellColor::Blue: return 0x0000FF;
        case CellColor::Maroon: return 0x800000;
        case CellColor::Default: break;
    }
    // Default is written as explicit black rather than leaving the font colour unset.
    return LXW_COLOR_BLACK;
}

// One format per look, made when first needed.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    // Formats are keyed by colour, boldness and size, and a header cell counts as bold in the key.
    lxw_format* of(const GridCell& cell, bool header) {
        const auto key = std::make_tuple(cell.color, cell.bold || header, cell.large);
        if (auto found = formats_.find(key); found != formats_.end()) return found->second;
        // libxlsxwriter formats belong to the workbook, so the map only holds pointers to them.
        lxw_format* format = workbook_add_format(book_);
        format_set_align(format, LXW_ALIGN_CENTER);
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        format_set_border(format, LXW_BORDER_THIN);
        format_set_font_color(format, rgbOf(cell.color));
        if (cell.bold || header) format_set_bold(format);
        if (cell.large) format_set_font_size(format, 12);
        if (header) format_set_bg_color(format, 0xF0F0F0);
        formats_.emplace(key, format);
        return format;
    }

private:
    lxw_workbook* book_;
    std::map<std::tuple<CellColor, bool, bool>, lxw_format*> formats_;
};

lxw_error fillWorkbook(lxw_workbook* book, const GridTable& table) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    Formats formats(book);
    lxw_error first = LXW_NO_ERROR;
    // Only the first failure is kept, so a later call's success cannot hide it, and writing
    // continues after it.
    auto keep = [&first](lxw_error e) {
        if (first == LXW_NO_ERROR) first = e;
    };
    for (int c = 0; c < table.columnCount(); ++c) {
        const auto column = static_cast<lxw_col_t>(c);
        // At 7 pixels per character, a 60-pixel column becomes about 8.57 characters.
        keep(worksheet_set_column(sheet, column, column, table.width(c) / kPixelsPerCharacter, nullptr));
    }
    const auto covered = table.coverage();
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const bool header = static_cast<int>(r) < table.headerRows;
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            if (covered[r][c]) continue;
            const GridCell& cell = table.rows[r][c];
            const auto row = static_cast<lxw_row_t>(r);
            const auto column = static_cast<lxw_col_t>(c);
            lxw_format* format = formats.of(cell, header);
            if (cell.rowSpan > 1 || cell.colSpan > 1) {
                // The merged range runs from the origin to rowSpan-1 rows below and colSpan-1
                // columns right; colSpan 3 at column 2 ends at column 4. The covered cells were
                // skipped above because the merge fills them.
                keep(worksheet_merge_range(sheet, row, column, static_cast<lxw_row_t>(r + cell.rowSpan - 1),
                                           static_cast<lxw_col_t>(c + cell.colSpan - 1), cell.text.c_str(), format));
            } else {
                keep(worksheet_write_string(sheet, row, column, cell.text.c_str(), format));
            }
        }
    }
    return first;
}

}  // namespace

base::Status writeGridXlsx(const std::filesystem::path& file, const GridTable& table) {
    return writeWorkbook(file, [&table](lxw_workbook* book) { return fillWorkbook(book, table); });
}

}  // namespace cf::app
