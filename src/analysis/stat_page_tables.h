#pragma once
// What the table pages (12, 13, 14, 18 and the pair pages 31-33) share: the
// text colours, the rows, and the frame of the value tables 12 and 13.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/stat_page_rules.h"
#include "analysis/stat_pages.h"

namespace cf::analysis {

inline constexpr std::string_view kTableRed = "#FF0000";
inline constexpr std::string_view kTableBlue = "#0000FF";

// A cell style of a text colour, optionally bold, on no background.
constexpr CellStyle textStyle(std::string_view colour, bool bold = false) { return {"", colour, bold}; }

// "<tr>" cells "</tr>"
std::string tableRow(std::string_view cells);
// A row of bold header cells.
std::string tableHeaderRow(CellStyles& styles, std::span<const std::string_view> headers);

// The rows of pages 12 and 13: per range draw the issue, the result on its
// shape background and the red values, between two header rows, closed by
// the average of each value column.
class ValueTable {
public:
    // Shown as "-" and left out of its column's sum.
    static constexpr int kHidden = -1;

    // `rowCount`: the rows to come, to reserve the text once.
    ValueTable(std::span<const std::string_view> valueHeaders, int rowCount);
    // `values` holds one value per header.
    void addRow(const LotInfo& draw, std::span<const int> values);
    // Header, rows, header, averages; each average divides its column's sum
    // by `rangeCount`, and is 0.0 for an empty range, behind the cells' style
    // sheet.
    std::string text(int rangeCount) &&;

private:
    // The cell of a value, written once per distinct value: a page holds
    // hundreds of thousands of cells but few distinct values.
    const std::string& valueCell(int value);

    CellStyles styles_;
    std::string header_;
    std::string text_;  // the first header and the rows so far
    std::vector<long long> sums_;
    std::vector<std::string> valueCells_;  // by value; empty until first used
};

}  // namespace cf::analysis
