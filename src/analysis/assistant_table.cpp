/*
 * Builds the HTML rows of the assistants' table pages and the statistics texts shown with them.
 * Each row function adds its cells through htmlCell to one shared CellStyles. assistantTableRows
 * finally wraps all the rows with the style sheet collected there, so every row of one table has
 * to be built with the same styles object. The point overload formats integer values as text and
 * delegates to the TableLine overload, which the media assistant also calls with values it has
 * already formatted.
 */
#include "analysis/assistant_table.h"

#include <algorithm>
#include <cstdio>

namespace cf::analysis {

namespace {

constexpr std::string_view kHeaderBackground = "#F1EDEE";
constexpr std::string_view kNavy = "#000080";

// The footer row: a bold navy label cell 25 high, then the three statistics in one navy cell
// spanning two columns, so it fills a three-column table.
std::string closingRow(CellStyles& styles, const AssistantStats& stats) {
    CellStyle label;
    label.bold = true;
    label.colour = kNavy;
    label.height = 25;
    CellStyle figures;
    figures.colour = kNavy;
    figures.colspan = 2;
    const std::string text = "最小值：" + stats.minimum + "  最大值：" + stats.maximum + "  平均值：" + stats.average;
    return "<tr>" + htmlCell(styles, "合   计", label) + htmlCell(styles, text, figures) + "</tr>";
}

}  // namespace

std::string assistantHeaderRow(CellStyles& styles, std::span<const std::string> titles) {
    CellStyle style;
    style.background = kHeaderBackground;
    style.bold = true;
    style.height = 28;
    std::string row = "<tr>";
    for (std::size_t i = 0; i < titles.size(); ++i) {
        CellStyle cell = style;
        cell.width = i == 0 ? 99 : 0;
        row += htmlCell(styles, titles[i], cell);
    }
    return row + "</tr>";
}

std::string assistantRow(CellStyles& styles, std::span<const std::string> cells, std::size_t navyColumn) {
    CellStyle style;
    style.bold = true;
    std::string row = "<tr>";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        CellStyle cell = style;
        // Every cell is bold; only the cell at navyColumn is navy, and a navyColumn past the last
        // cell colours none.
        if (i == navyColumn) cell.colour = kNavy;
        row += htmlCell(styles, cells[i], cell);
    }
    return row + "</tr>";
}

AssistantStats assistantStats(std::span<const AssistantPoint> points, std::string_view previousAverage) {
    // Empty input returns the start values as texts. The sum is a long long, so adding many values
    // cannot overflow an int.
    int minimum = 200, maximum = -100;
    long long sum = 0;
    for (const AssistantPoint& point : points) {
        minimum = std::min(minimum, point.value);
        maximum = std::max(maximum, point.value);
        sum += point.value;
    }
    return {std::to_string(minimum), std::to_string(maximum),
            averageText(static_cast<double>(sum), points.size(), previousAverage)};
}

std::string averageText(double sum, std::size_t count, std::string_view previous) {
    if (count == 0) return std::string(previous);
    char text[32];
    // printf rounds to two decimals: a sum of 7 over 3 points gives "2.33".
    std::snprintf(text, sizeof text, "%.2f", sum / static_cast<double>(count));
    return text;
}

Histogram countValues(std::span<const AssistantPoint> points) {
    Histogram counts{};
    for (const AssistantPoint& point : points)
        if (point.value >= kHistogramLow && point.value <= kHistogramHigh) ++counts[point.value - kHistogramLow];
    return counts;
}

AssistantTable assistantTableRows(std::span<const AssistantPoint> points, std::string_view filterName,
                                  std::string_view item, const AssistantStats& stats) {
    std::vector<TableLine> lines;
    lines.reserve(points.size());
    for (const AssistantPoint& point : points) lines.push_back({point.issue, point.result, std::to_string(point.value)});
    return assistantTableRows(lines, filterName, item, stats);
}

AssistantTable assistantTableRows(std::span<const TableLine> lines, std::string_view filterName,
                                  std::string_view item, const AssistantStats& stats) {
    CellStyles styles;
    const std::string titles[] = {"期  号", "开奖号码", std::string(filterName) + "(" + std::string(item) + ")"};
    const std::string header = assistantHeaderRow(styles, titles);
    std::string rows = header;
    for (const TableLine& line : lines) {
        const std::string cells[] = {line.issue, line.result, line.value};
        rows += assistantRow(styles, cells, 2);
    }
    rows += header;
    rows += closingRow(styles, stats);
    // The caption is the item followed by 统计, for example "和数值统计".
    return {std::string(item) + "统计", withStyleSheet(styles, rows)};
}

std::string assistantAnswer(std::string_view item, const AssistantStats& stats) {
    // Item 和数值 with minimum 3 and maximum 24 gives "和数值:3~24".
    return std::string(item) + ":" + stats.minimum + "~" + stats.maximum;
}

}  // namespace cf::analysis
