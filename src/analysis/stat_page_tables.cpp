// The frame the tables share.

#include "analysis/stat_page_tables.h"

#include <algorithm>
#include <utility>

namespace cf::analysis {

namespace {

// Backgrounds for 豹子, 组三 and 连号 results; any other result gets no background.
constexpr ShapeColours kResultBackgrounds{"#FF6FA8", "#EAC40F", "#9BD7FF", ""};

// A value column's cell: red in the draw rows, blue in the average row.
std::string valueColumnCell(CellStyles& styles, std::string_view text, std::string_view colour) {
    return htmlCell(styles, text, textStyle(colour));
}

}  // namespace

std::string tableRow(std::string_view cells) { return "<tr>" + std::string(cells) + "</tr>"; }

std::string tableHeaderRow(CellStyles& styles, std::span<const std::string_view> headers) {
    std::string cells;
    // Header cells are bold and have no colour of their own.
    for (auto header : headers) cells += htmlCell(styles, header, textStyle("", true));
    return tableRow(cells);
}

ValueTable::ValueTable(std::span<const std::string_view> valueHeaders, int rowCount) : sums_(valueHeaders.size(), 0) {
    std::vector<std::string_view> headers{"期号", "开奖号码"};
    headers.insert(headers.end(), valueHeaders.begin(), valueHeaders.end());
    header_ = tableHeaderRow(styles_, headers);
    // A value cell takes some 25 characters; the pages run to megabytes, so
    // growing the text step by step would copy it many times.
    constexpr std::size_t kCellSize = 32;
    // The reserve allows one slot per draw row plus the average row, each with the issue, the
    // result and the values at about 32 characters a cell, plus two header rows. For 100 rows of
    // 20 values that is 101 × 22 × 32 = 71104 characters plus the headers. A negative rowCount
    // counts as 0.
    text_.reserve((static_cast<std::size_t>(std::max(rowCount, 0)) + 1) * (sums_.size() + 2) * kCellSize +
                  2 * header_.size());
    text_ = header_;
}

const std::string& ValueTable::valueCell(int value) {
    // Shifting by one puts kHidden in slot 0 and the value 5 in slot 6.
    const auto index = static_cast<std::size_t>(value + 1);  // kHidden first
    if (index >= valueCells_.size()) valueCells_.resize(index + 1);
    std::string& cell = valueCells_[index];
    if (cell.empty()) cell = valueColumnCell(styles_, value == kHidden ? "-" : std::to_string(value), kTableRed);
    return cell;
}

void ValueTable::addRow(const LotInfo& draw, std::span<const int> values) {
    text_ += "<tr>";
    text_ += htmlCell(styles_, draw.issue);
    text_ += htmlCell(styles_, draw.result, {shapeColour(draw.result, kResultBackgrounds), ""});
    for (std::size_t c = 0; c < sums_.size(); ++c) {
        // When the values span is short, the remaining columns are shown as hidden.
        const int value = c < values.size() ? values[c] : kHidden;
        text_ += valueCell(value);
        if (value != kHidden) sums_[c] += value;
    }
    text_ += "</tr>";
}

std::string ValueTable::text(int rangeCount) && {
    std::string cells = htmlCell(styles_, "平　均　值", {.background = "", .colour = "", .bold = true, .colspan = 2});
    for (long long sum : sums_) {
        // The divisor counts every range row, hidden ones included. A column summing to 30 over 10
        // rows averages 3.0, however many of those rows were hidden.
        const double average = rangeCount > 0 ? static_cast<double>(sum) / rangeCount : 0.0;
        cells += valueColumnCell(styles_, oneDecimal(average), kTableBlue);
    }
    text_ += header_;
    text_ += tableRow(cells);
    // The style sheet is put in front only now, after every cell has registered its look.
    return withStyleSheet(styles_, text_);
}

}  // namespace cf::analysis
