/*
 * Holds the grid helpers that the three exporters share: column widths with a default, a mask of
 * the cells hidden under spans, row texts, colour codes, and the choice of export kind by file
 * extension. The HTML and RTF writers only render their document and save it through
 * writeFileAtomically.
 */
#include "app/grid_export.h"

#include <algorithm>

#include "base/ascii_case.h"
#include "base/atomic_file.h"

namespace cf::app {

int GridTable::width(int column) const {
    // Columns past the end of the widths list take kDefaultWidth; with three widths, column 5 gets
    // 60.
    return column < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(column)] : kDefaultWidth;
}

std::vector<std::vector<bool>> GridTable::coverage() const {
    // Each mask row is sized to columnCount, which is taken from the first row.
    std::vector<std::vector<bool>> mask(rows.size(), std::vector<bool>(static_cast<std::size_t>(columnCount())));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const GridCell& cell = rows[r][c];
            // Covered cells are skipped so that a cell hidden under a span never marks cells with
            // its own span; single cells cover nothing.
            if (mask[r][c] || (cell.rowSpan == 1 && cell.colSpan == 1)) continue;
            // Spans are clipped at the table's edge, so a rowSpan of 3 on the last row marks
            // nothing below it.
            const std::size_t lastRow = std::min(rows.size(), r + static_cast<std::size_t>(cell.rowSpan));
            const std::size_t lastColumn = std::min(rows[r].size(), c + static_cast<std::size_t>(cell.colSpan));
            // Every cell in the span's rectangle except its origin is marked as covered; colSpan 2
            // at (0,0) marks (0,1).
            for (std::size_t y = r; y < lastRow; ++y)
                for (std::size_t x = c; x < lastColumn; ++x) mask[y][x] = y != r || x != c;
        }
    }
    return mask;
}

std::vector<std::vector<std::string>> GridTable::texts(std::size_t first) const {
    std::vector<std::vector<std::string>> out;
    // A `first` at or past the row count gives an empty list.
    for (std::size_t r = first; r < rows.size(); ++r) {
        auto& line = out.emplace_back();
        for (const auto& cell : rows[r]) line.push_back(cell.text);
    }
    return out;
}

std::string_view cellColorHex(CellColor color) {
    switch (color) {
        case CellColor::Red: return "#ff0000";
        case CellColor::Magenta: return "#ff00ff";
        case CellColor::Blue: return "#0000ff";
        case CellColor::Maroon: return "#800000";
        case CellColor::Default: break;
    }
    // Default has no colour code; callers check for the empty result.
    return {};
}

GridFileKind gridFileKind(const std::filesystem::path& file) {
    const std::string extension = base::lowerExtension(file);
    if (extension == ".txt") return GridFileKind::Text;
    if (extension == ".rtf" || extension == ".doc") return GridFileKind::Word;
    if (extension == ".html" || extension == ".htm") return GridFileKind::Html;
    // Any other extension, .xls or none included, falls back to Excel.
    return GridFileKind::Excel;
}

base::Status writeGridHtml(const std::filesystem::path& file, const GridTable& table, std::string_view title) {
    return base::writeFileAtomically(file, gridHtml(table, title));
}

base::Status writeGridRtf(const std::filesystem::path& file, const GridTable& table) {
    return base::writeFileAtomically(file, gridRtf(table));
}

}  // namespace cf::app
