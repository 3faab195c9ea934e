// The position charts 30-36, 40-46 and 50-56: the balls of a row and the
// layout they fall in.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analysis/chart_catalogue.h"
#include "core/number/code.h"

namespace {

using cf::analysis::ChartDescription;
using cf::analysis::ChartDraw;
using cf::analysis::ChartMarks;
using cf::analysis::findChart;
using Marks = std::vector<std::pair<int, std::string>>;
using History = std::vector<std::string>;  // newest first

// The balls of every series of the chart for `code` after `earlier`.
Marks marksOf(const ChartDescription& chart, const std::string& code, const History& earlier) {
    // back 1 is earlier[0], the newest draw, and a depth past the history gives an empty view. The
    // lambda holds earlier by reference, and the draw does not outlive it.
    const ChartDraw draw(code, [&](int back) -> std::string_view {
        return back >= 1 && back <= static_cast<int>(earlier.size()) ? earlier[static_cast<std::size_t>(back - 1)]
                                                                     : std::string_view{};
    });
    ChartMarks marks;
    // All series append to one ChartMarks, so the result is one flat list in series order with no
    // separators.
    for (const auto& series : chart.series) series.marks(draw, marks);
    Marks out;
    for (const auto& m : marks) out.emplace_back(m.column, m.text);
    return out;
}

// Builds times copies of code, newest first, followed by tail. So repeated("000", 10, {"100"}) has
// "100" at back 11.
History repeated(const std::string& code, int times, History tail = {}) {
    History h(static_cast<std::size_t>(times), code);
    h.insert(h.end(), tail.begin(), tail.end());
    return h;
}

TEST(PositionCharts, MarkThePositionsDigitAndItsClass) {
    struct Case {
        int id;
        const char* code;
        History earlier;
        Marks marks;
    };
    // Per the case comment only the first seven draws count, so "400" at back 8 plays no part.
    const History heat = {"170", "217", "557", "555", "555", "555", "404", "400"};
    // For 遗漏值 the value is the depth of the digit's last sighting minus one. "100" at back 10
    // after nine "000" yields 9 in column 29, while at back 11 it yields 10, shown as "10+" in
    // column 30.
    const History misses = repeated("000", 10, {"100"});
    // In the chart 46 case, the tens digit 2 is absent from both earlier draws, so its count stops
    // at the history length, 2.
    const Case cases[] = {
        // 常规: 奇偶, 大小, 质合, 大中小, 012路.
        {30, "738", {}, {{17, "7"}, {21, "奇"}, {26, "大"}, {31, "质"}, {35, "大"}, {39, "1路"}}},
        {40, "738", {}, {{13, "3"}, {21, "奇"}, {28, "小"}, {31, "质"}, {36, "中"}, {38, "0路"}}},
        {50, "738", {}, {{18, "8"}, {23, "偶"}, {26, "大"}, {33, "合"}, {35, "大"}, {40, "2路"}}},
        {50, "730", {}, {{10, "0"}, {23, "偶"}, {28, "小"}, {33, "合"}, {37, "小"}, {38, "0路"}}},
        {41, "738", {}, {{13, "3"}, {21, "0路"}}},
        {51, "738", {}, {{18, "8"}, {25, "2路"}}},
        {32, "738", {}, {{17, "7"}, {21, "大"}}},
        {42, "738", {}, {{13, "3"}, {23, "中"}}},
        {52, "730", {}, {{10, "0"}, {25, "小"}}},
        // 邻孤传 against the previous draw only; nothing before the first draw.
        {33, "456", {"361", "444"}, {{14, "4"}, {21, "邻"}}},
        {43, "456", {"301", "555"}, {{15, "5"}, {23, "孤"}}},
        {53, "456", {"361"}, {{16, "6"}, {25, "传"}}},
        {33, "456", {}, {{14, "4"}}},
        // 复隔中 against the two previous draws.
        {34, "258", {"123", "590"}, {{12, "2"}, {21, "复"}}},
        {44, "258", {"123", "590"}, {{15, "5"}, {23, "隔"}}},
        {54, "258", {"123", "590"}, {{18, "8"}, {25, "中"}}},
        {44, "258", {"123"}, {{15, "5"}, {25, "中"}}},
        // 冷温热 over seven draws: the eighth does not count.
        {35, "147", heat, {{11, "1"}, {23, "温"}}},
        {45, "147", heat, {{14, "4"}, {21, "冷"}}},
        {55, "147", heat, {{17, "7"}, {25, "热"}}},
        // 遗漏值: the same position only, capped at "10+", counted back to the first draw.
        {36, "123", History{"013", "100"}, {{11, "1"}, {21, "1"}}},
        {46, "123", History{"013", "100"}, {{12, "2"}, {22, "2"}}},
        {56, "123", History{"013", "100"}, {{13, "3"}, {20, "0"}}},
        {36, "123", repeated("000", 9, {"100"}), {{11, "1"}, {29, "9"}}},
        {36, "123", misses, {{11, "1"}, {30, "10+"}}},
        {56, "123", misses, {{13, "3"}, {30, "10+"}}},
    };
    for (const Case& c : cases) {
        const ChartDescription* chart = findChart(c.id);
        ASSERT_NE(chart, nullptr) << c.id;
        // Failures name the chart and code, so one row of the table can be traced.
        EXPECT_EQ(marksOf(*chart, c.code, c.earlier), c.marks) << c.id << " " << c.code;
    }
}

// A long pseudo-random draw history, newest last.
History drawSequence(int count) {
    // A fixed seed and a linear congruential step make the history the same on every run. Unsigned
    // overflow wraps, and state >> 8 is below 2^24, so the int cast is non-negative before the
    // modulo.
    History draws;
    unsigned state = 12345;
    for (int i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        draws.push_back(cf::number::codeText(static_cast<int>(state >> 8) % 1000));
    }
    return draws;
}

TEST(PositionCharts, EveryBallFallsInACountedColumnOfItsSeriesGroup) {
    // widths[kind] is the column count of that kind of chart in every position, and
    // prefixes[position] is the start of its name. Ids run 30 + 10 × position + kind, so position
    // 1, kind 6 is chart 46.
    const int widths[] = {41, 27, 27, 27, 27, 27, 31};
    const char* prefixes[] = {"Hun", "Ten", "One"};
    const History draws = drawSequence(400);
    for (int position = 0; position < 3; ++position) {
        for (int kind = 0; kind < 7; ++kind) {
            const int id = 30 + 10 * position + kind;
            const ChartDescription* chart = findChart(id);
            ASSERT_NE(chart, nullptr) << id;
            EXPECT_EQ(chart->columns, widths[kind]) << id;
            EXPECT_TRUE(chart->name.starts_with(prefixes[position])) << id;
            const auto groups = cf::analysis::chartGroups(chart->groups);
            ASSERT_EQ(groups.size(), chart->series.size()) << id;
            ASSERT_EQ(groups.front().fromColumn, 10) << id;
            ASSERT_EQ(groups.back().toColumn, chart->columns - 1) << id;

            // hit is indexed by column, so it is sized to the chart's full width even though
            // columns below 10 are never checked.
            std::vector<bool> hit(static_cast<std::size_t>(chart->columns), false);
            int deepest = 0;
            for (std::size_t row = 0; row < draws.size(); ++row) {
                // Unlike marksOf, this history is newest last: back n is row - n, and rows too
                // early for that depth get an empty view. deepest records the furthest depth any
                // series asked for.
                const ChartDraw draw(draws[row], [&](int back) -> std::string_view {
                    deepest = std::max(deepest, back);
                    const auto index = static_cast<std::ptrdiff_t>(row) - back;
                    return index >= 0 ? draws[static_cast<std::size_t>(index)] : std::string_view{};
                });
                for (std::size_t s = 0; s < chart->series.size(); ++s) {
                    ChartMarks marks;
                    chart->series[s].marks(draw, marks);
                    for (const auto& m : marks) {
                        EXPECT_GE(m.column, groups[s].fromColumn) << id << " series " << s;
                        EXPECT_LE(m.column, groups[s].toColumn) << id << " series " << s;
                        hit[static_cast<std::size_t>(m.column)] = true;
                    }
                }
            }
            // Across the whole history, no series may look back more than ten draws.
            EXPECT_LE(deepest, 10) << id << ": the look back is bounded";
            for (int column = 10; column < chart->columns; ++column) {
                const bool excluded = std::ranges::find(chart->excluded, column) != chart->excluded.end();
                // A column must be hit by some row exactly when it is not excluded.
                EXPECT_NE(hit[static_cast<std::size_t>(column)], excluded) << id << " column " << column;
            }
        }
    }
}

}  // namespace
