#pragma once
// A result grid as plain cells, and its files: an Excel workbook (.xlsx), an
// RTF document that Word opens (as the betting plan does) and an HTML table.
// The windows build the table from what they show; nothing here needs Qt.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"

namespace cf::app {

enum class CellColor { Default, Red, Magenta, Blue, Maroon };

struct GridCell {
    std::string text;
    CellColor color = CellColor::Default;
    bool bold = false;
    bool large = false;  // a title
    int rowSpan = 1;     // a spanning cell covers the cells right of and below it
    int colSpan = 1;
    bool operator==(const GridCell&) const = default;
};

struct GridTable {
    // Every row has one cell per column; the cells a span covers stay empty.
    std::vector<std::vector<GridCell>> rows;
    int headerRows = 0;       // the fixed rows at the top: title and headers
    std::vector<int> widths;  // column widths in pixels; missing ones take kDefaultWidth

    static constexpr int kDefaultWidth = 60;
    int columnCount() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    int width(int column) const;
    // Per cell whether a spanning cell above or left of it covers it.
    std::vector<std::vector<bool>> coverage() const;
    // The texts of the rows from `first` on, one vector per row.
    std::vector<std::vector<std::string>> texts(std::size_t first) const;
};

// The grid's export kinds, in the order of the save dialog's type list.
enum class GridFileKind { Text, Excel, Word, Html };

// "文本文件(*.txt)|*.txt|Excel文档(*.xlsx)|*.xlsx|Word文档(*.rtf)|*.rtf|网页文件(*.html)|*.html"
inline constexpr std::string_view kGridSaveTypes =
    "文本文件(*.txt)|*.txt|Excel文档(*.xlsx)|*.xlsx|Word文档(*.rtf)|*.rtf|网页文件(*.html)|*.html";
inline constexpr std::string_view kGridSaveExtension = "xlsx";

// The colour as "#rrggbb"; empty for the default.
std::string_view cellColorHex(CellColor color);

// The kind a file name asks for by its extension (.xls and .doc, the old
// names, give the Excel and Word kinds; an unknown one the Excel kind).
GridFileKind gridFileKind(const std::filesystem::path& file);

std::string gridHtml(const GridTable& table, std::string_view title);
std::string gridRtf(const GridTable& table);

base::Status writeGridHtml(const std::filesystem::path& file, const GridTable& table, std::string_view title);
base::Status writeGridRtf(const std::filesystem::path& file, const GridTable& table);
base::Status writeGridXlsx(const std::filesystem::path& file, const GridTable& table);

}  // namespace cf::app
