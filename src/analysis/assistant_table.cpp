#include "analysis/assistant_table.h"

#include <algorithm>
#include <cstdio>

#include "analysis/stat_page_rules.h"

namespace cf::analysis {

namespace {

constexpr std::string_view kHeaderBackground = "#F1EDEE";
constexpr std::string_view kNavy = "#000080";

std::string headerRow(CellStyles& styles, std::string_view filterName, std::string_view item) {
    CellStyle style;
    style.background = kHeaderBackground;
    style.bold = true;
    style.height = 28;
    CellStyle first = style;
    first.width = 99;
    const std::string quantity = std::string(filterName) + "(" + std::string(item) + ")";
    return "<tr>" + htmlCell(styles, "期  号", first) + htmlCell(styles, "开奖号码", style) +
           htmlCell(styles, quantity, style) + "</tr>";
}

std::string drawRow(CellStyles& styles, const AssistantPoint& point) {
    CellStyle style;
    style.bold = true;
    CellStyle navy = style;
    navy.colour = kNavy;
    return "<tr>" + htmlCell(styles, point.issue, style) + htmlCell(styles, point.result, style) +
           htmlCell(styles, std::to_string(point.value), navy) + "</tr>";
}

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

AssistantStats assistantStats(std::span<const AssistantPoint> points, std::string_view previousAverage) {
    int minimum = 200, maximum = -100;
    long long sum = 0;
    for (const AssistantPoint& point : points) {
        minimum = std::min(minimum, point.value);
        maximum = std::max(maximum, point.value);
        sum += point.value;
    }
    AssistantStats stats{std::to_string(minimum), std::to_string(maximum), std::string(previousAverage)};
    if (!points.empty()) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(sum) / static_cast<double>(points.size()));
        stats.average = text;
    }
    return stats;
}

Histogram countValues(std::span<const AssistantPoint> points) {
    Histogram counts{};
    for (const AssistantPoint& point : points)
        if (point.value >= kHistogramLow && point.value <= kHistogramHigh) ++counts[point.value - kHistogramLow];
    return counts;
}

AssistantTable assistantTableRows(std::span<const AssistantPoint> points, std::string_view filterName,
                                  std::string_view item, const AssistantStats& stats) {
    CellStyles styles;
    const std::string header = headerRow(styles, filterName, item);
    std::string rows = header;
    for (const AssistantPoint& point : points) rows += drawRow(styles, point);
    rows += header;
    rows += closingRow(styles, stats);
    return {std::string(item) + "统计", withStyleSheet(styles, rows)};
}

std::string assistantAnswer(std::string_view item, const AssistantStats& stats) {
    return std::string(item) + ":" + stats.minimum + "~" + stats.maximum;
}

}  // namespace cf::analysis
