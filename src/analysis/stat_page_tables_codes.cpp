// The code tables 14 开奖号码统计 and 18 数字特征统计.

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "analysis/stat_page_tables.h"
#include "core/number/code.h"
#include "core/number/feature.h"

namespace cf::analysis {

namespace {

// The codes by falling count, equal counts by ascending code: the drawn codes
// first, then the undrawn ones from 000 upwards.
std::array<int, number::kCodeCount> codesByCount(const std::array<int, number::kCodeCount>& counts) {
    std::array<int, number::kCodeCount> order{};
    // Every code from 0 below kCodeCount is listed, undrawn ones included. stable_sort on falling
    // count keeps ties in the ascending order iota gave them, so with equal counts 045 comes
    // before 123.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return counts[static_cast<std::size_t>(a)] > counts[static_cast<std::size_t>(b)];
    });
    return order;
}

struct FeatureColumn {
    number::FeatureId id;
    std::string_view marked;  // the symbol shown in red; "" for none
};

// The first three columns redden one symbol of their feature text; the Route column marks none.
constexpr std::array<FeatureColumn, 4> kFeatureColumns{{
    {number::FeatureId::OddEven, "奇"},
    {number::FeatureId::BigSmall, "大"},
    {number::FeatureId::PrimeComposite, "质"},
    {number::FeatureId::Route, ""},
}};

// Every `symbol` of the feature text wrapped in red.
std::string markSymbol(std::string_view feature, std::string_view symbol) {
    // An empty symbol would match at every position without moving on, so the text is returned
    // unchanged.
    if (symbol.empty()) return std::string(feature);
    const std::string wrapped = "<font color=\"" + std::string(kTableRed) + "\">" + std::string(symbol) + "</font>";
    std::string out;
    for (std::size_t at = 0; at < feature.size();) {
        // Matching is byte by byte on the UTF-8 text. A byte that starts no match is copied alone,
        // and the search resumes at the next byte.
        if (feature.substr(at, symbol.size()) == symbol) {
            out += wrapped;
            at += symbol.size();
        } else {
            out += feature[at++];
        }
    }
    return out;
}

std::string featureCells(CellStyles& styles, std::string_view result) {
    const int code = number::codeNumber(result);
    std::string cells;
    for (const auto& column : kFeatureColumns) {
        // A result without a code gives four empty cells.
        const std::string feature =
            code < 0 ? std::string() : number::featureText(column.id, number::featureIndexOfCode(column.id, code));
        cells += htmlCell(styles, markSymbol(feature, column.marked));
    }
    return cells;
}

}  // namespace

StatPage drawnCodesPage(const StatPageInput& in) {
    std::array<int, number::kCodeCount> counts{};
    for (int k = 0; k < in.count(); ++k) {
        const int code = number::codeNumber(in.draw(k).result);
        // Results without a code are left out of the counts.
        if (code >= 0) ++counts[static_cast<std::size_t>(code)];
    }
    static constexpr std::array<std::string_view, 4> kHeaders{"序号", "开奖号码", "出现次数", "号码和值"};
    CellStyles styles;
    const std::string header = tableHeaderRow(styles, kHeaders);
    std::string rows = header;
    int serial = 0;
    // serial numbers the rows in count order, so the most frequent code is row 1.
    for (int code : codesByCount(counts)) {
        const int count = counts[static_cast<std::size_t>(code)];
        rows += tableRow(htmlCell(styles, std::to_string(++serial)) +
                         htmlCell(styles, number::codeText(code), textStyle(kTableRed)) +
                         htmlCell(styles, std::to_string(count), textStyle(kTableBlue)) +
                         htmlCell(styles, std::to_string(number::Digits::of(code).sum()), textStyle(kTableRed)));
    }
    // The header row is repeated below the last row.
    rows += header;
    return {"开奖号码统计图表<br>", withStyleSheet(styles, rows)};
}

StatPage featurePage(const StatPageInput& in) {
    static constexpr std::array<std::string_view, 6> kHeaders{"期号",     "中奖号码", "奇偶特征",
                                                              "大小特征", "质合特征", "012路特征"};
    // Text colours for 豹子, 组三, 连号 and other results; the result cell is bold in its colour.
    static constexpr ShapeColours kResultColours{"#FF6FA8", "#FF00FF", "#0000FF", "#000000"};
    CellStyles styles;
    const std::string header = tableHeaderRow(styles, kHeaders);
    std::string rows = header;
    for (int k = 0; k < in.count(); ++k) {
        const LotInfo& draw = in.draw(k);
        const std::string_view colour = shapeColour(draw.result, kResultColours);
        const std::string result = htmlCell(styles, draw.result, textStyle(colour, true));
        rows += tableRow(htmlCell(styles, draw.issue) + result + featureCells(styles, draw.result));
    }
    rows += header;
    return {"数字特征统计图表<br>", withStyleSheet(styles, rows)};
}

}  // namespace cf::analysis
