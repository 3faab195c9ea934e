// The same RTF choice as the betting plan: Word, WPS Office and LibreOffice
// read it natively. Spans become merged cells (\clmgf/\clmrg across,
// \clvmgf/\clvmrg down).

#include <fmt/format.h>

#include "app/grid_export.h"
#include "app/rtf_text.h"

namespace cf::app {

namespace {

// A twip is 1/1440 inch and a pixel at 96 dpi is 1/96 inch, so a pixel is 15 twips and a 60-pixel
// column is 900 twips.
constexpr int kTwipsPerPixel = 15;

// Indexes into the colour table below; 0 is the reader's automatic colour.
int colorIndex(CellColor color) { return static_cast<int>(color); }

struct CellPlace {
    std::size_t row;
    std::size_t column;
};

// The cell whose span covers `place` (the cell itself when none does).
CellPlace spanOrigin(const GridTable& table, const std::vector<std::vector<bool>>& covered, CellPlace place) {
    // Walks from `place` back toward the top-left, so the nearest uncovered cell whose span
    // reaches `place` wins. The r-- > 0 form visits place.row down to 0 without an unsigned value
    // going below zero.
    for (std::size_t r = place.row + 1; r-- > 0;) {
        for (std::size_t c = place.column + 1; c-- > 0;) {
            if (covered[r][c]) continue;
            const GridCell& cell = table.rows[r][c];
            // For example, a cell at (1,2) with rowSpan 2 and colSpan 1 covers (2,2), because 1+2
            // > 2 and 2+1 > 2.
            if (r + static_cast<std::size_t>(cell.rowSpan) > place.row &&
                c + static_cast<std::size_t>(cell.colSpan) > place.column)
                return {r, c};
        }
    }
    return place;
}

std::string mergeMarks(const GridTable& table, const std::vector<std::vector<bool>>& covered, CellPlace place) {
    // Covered cells take their merge marks from the span's origin; uncovered cells use their own
    // span.
    const CellPlace origin = covered[place.row][place.column] ? spanOrigin(table, covered, place) : place;
    const GridCell& cell = table.rows[origin.row][origin.column];
    std::string marks;
    // First-cell marks go on the origin's column or row, and continuation marks go on the rest. A
    // 2x2 span at (0,0) gives \clmgf\clvmgf at (0,0), \clmrg\clvmgf at (0,1), \clmgf\clvmrg at
    // (1,0) and \clmrg\clvmrg at (1,1).
    if (cell.colSpan > 1) marks += origin.column == place.column ? "\\clmgf" : "\\clmrg";
    if (cell.rowSpan > 1) marks += origin.row == place.row ? "\\clvmgf" : "\\clvmrg";
    return marks;
}

void appendRow(std::string& out, const GridTable& table, const std::vector<std::vector<bool>>& covered,
               std::size_t row) {
    const bool header = static_cast<int>(row) < table.headerRows;
    // \trhdr marks header rows so that they repeat at the top of each page.
    out += header ? "\\trowd\\trhdr\\trqc\\trgaph60\n" : "\\trowd\\trqc\\trgaph60\n";
    int right = 0;
    for (std::size_t c = 0; c < table.rows[row].size(); ++c) {
        // \cellx takes each cell's right edge measured from the row's left, so widths accumulate:
        // widths of 60 and 80 give 900 and 2100.
        right += table.width(static_cast<int>(c)) * kTwipsPerPixel;
        out += fmt::format(
            "{}\\clvertalc\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
            "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx{}\n",
            mergeMarks(table, covered, {row, c}), right);
    }
    out += "\\pard\\intbl\\qc ";
    for (std::size_t c = 0; c < table.rows[row].size(); ++c) {
        const GridCell& cell = table.rows[row][c];
        // Covered cells still emit \cell so that every row keeps one cell per entry in its \cellx
        // list; only their text is left out.
        if (!covered[row][c]) {
            // Colour index 0 for Default picks the automatic colour, and the enum order Red,
            // Magenta, Blue, Maroon lines up with colour table entries 1 to 4. \fs24 is 12 points
            // because \fs counts half-points.
            out += fmt::format("{{\\cf{}{}{} ", colorIndex(cell.color), cell.bold ? "\\b" : "",
                               cell.large ? "\\fs24" : "");
            appendRtfText(out, cell.text);
            out += "}";
        }
        out += "\\cell ";
    }
    out += "\\row\n";
}

}  // namespace

std::string gridRtf(const GridTable& table) {
    // Declares code page 936 and the SimSun font at charset 134, a 9-point default size (\fs18),
    // and a landscape A4 page with half-inch margins.
    std::string out =
        "{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1\n"
        "{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}}\n"
        "{\\colortbl;\\red255\\green0\\blue0;\\red255\\green0\\blue255;\\red0\\green0\\blue255;"
        "\\red128\\green0\\blue0;}\n"
        "\\paperw16838\\paperh11906\\landscape\\margl720\\margr720\\margt720\\margb720\n"
        "\\f0\\fs18\n";
    const auto covered = table.coverage();
    for (std::size_t r = 0; r < table.rows.size(); ++r) appendRow(out, table, covered, r);
    // The closing \pard\par ends the document with a paragraph outside the table.
    out += "\\pard\\par\n}\n";
    return out;
}

}  // namespace cf::app
