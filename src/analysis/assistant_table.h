#pragma once
// What the assistants show of a walk: the statistics texts, the histogram
// counters and the rows of the table page.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "analysis/assistant_walk.h"
#include "analysis/stat_page_rules.h"

namespace cf::analysis {

inline constexpr int kHistogramLow = -100;
inline constexpr int kHistogramHigh = 200;
using Histogram = std::array<int, kHistogramHigh - kHistogramLow + 1>;

// The texts of the labels "最小值：", "最大值：", "平均值：".
struct AssistantStats {
    std::string minimum;
    std::string maximum;
    std::string average;
    bool operator==(const AssistantStats&) const = default;
};

// sum / count as "0.00"; `previous` when the count is 0.
std::string averageText(double sum, std::size_t count, std::string_view previous);

// Minimum from 200, maximum from -100; the average "0.00" of the values, or
// `previousAverage` when there is none.
AssistantStats assistantStats(std::span<const AssistantPoint> points, std::string_view previousAverage);

// One count per value from -100 to 200; other values are not counted.
Histogram countValues(std::span<const AssistantPoint> points);

struct AssistantTable {
    std::string caption;
    std::string rows;
};

// A draw's row: issue, result and the quantity as shown.
struct TableLine {
    std::string issue;
    std::string result;
    std::string value;
};

// Header, one row per draw, header again and the closing "合   计" row with
// the statistics (which the caller takes from assistantStats).
AssistantTable assistantTableRows(std::span<const TableLine> lines, std::string_view filterName,
                                  std::string_view item, const AssistantStats& stats);
AssistantTable assistantTableRows(std::span<const AssistantPoint> points, std::string_view filterName,
                                  std::string_view item, const AssistantStats& stats);

// The table pages' header row: bold on #F1EDEE, 28 high, the first cell 99 wide.
std::string assistantHeaderRow(CellStyles& styles, std::span<const std::string> titles);
// A row of centred bold cells; the cell at `navyColumn` in navy.
std::string assistantRow(CellStyles& styles, std::span<const std::string> cells, std::size_t navyColumn);

// "item:minimum~maximum", the answer handed back to the opener.
std::string assistantAnswer(std::string_view item, const AssistantStats& stats);

}  // namespace cf::analysis
