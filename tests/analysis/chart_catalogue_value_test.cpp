// The value, class and feature charts (69-79, 110-118, 150-154): the balls a
// row gets, the 总体 value, the feature combinations and the layout rules every
// chart keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <utility>
#include <string>
#include <vector>

#include "analysis/chart_catalogue.h"
#include "analysis/chart_digit_classes.h"
#include "core/number/code.h"
#include "core/number/draw.h"
#include "core/number/history_feature.h"
#include "core/number/indicator.h"
#include "core/number/indicator_context.h"

namespace {

using cf::analysis::ChartDescription;
using cf::analysis::ChartDraw;
using cf::analysis::ChartMarks;
using Earlier = std::vector<std::string>;  // newest first

// The draw holds earlier by reference: back 1 is earlier[0], the newest, and past the end it gets
// an empty view. The earlier list must therefore outlive the returned draw.
ChartDraw drawOf(const std::string& code, const Earlier& earlier) {
    return ChartDraw(code, [&earlier](int back) -> std::string_view {
        return back >= 1 && back <= static_cast<int>(earlier.size()) ? earlier[static_cast<std::size_t>(back - 1)]
                                                                      : std::string_view{};
    });
}

// One ChartMarks per series is filled in place by emplace_back, so out[s] always matches series s,
// even when a series adds nothing.
std::vector<ChartMarks> marksOf(const ChartDescription& chart, const std::string& code, const Earlier& earlier) {
    const ChartDraw draw = drawOf(code, earlier);
    std::vector<ChartMarks> out;
    for (const auto& series : chart.series) series.marks(draw, out.emplace_back());
    return out;
}

// "column:text" per ball, "/R", "/B", "/G" for a ball with a colour of its own,
// series separated by " | ".
std::string ballsText(int id, const std::string& code, const Earlier& earlier) {
    // An unknown id becomes "no chart", a text no expected value holds, so the case fails with a
    // readable message.
    const ChartDescription* chart = cf::analysis::findChart(id);
    if (!chart) return "no chart";
    std::string text;
    const auto all = marksOf(*chart, code, earlier);
    for (std::size_t s = 0; s < all.size(); ++s) {
        // Every ball starts with a space, and every series after the first with " |". The one
        // leading space is cut at the end, so chart 71 with no previous draw gives " | |" and then
        // "| |".
        if (s > 0) text += " |";
        for (const auto& m : all[s]) {
            text += " " + std::to_string(m.column) + ":" + m.text;
            if (m.colour == cf::analysis::kChartRed) text += "/R";
            if (m.colour == cf::analysis::kChartBlue) text += "/B";
            if (m.colour == cf::analysis::kChartGreen) text += "/G";
        }
    }
    return text.substr(text.starts_with(" ") ? 1 : 0);
}

// 1 hot (3 of the seven), 3 warm (2), 5 cold; the 5s beyond the seven do not count.
const Earlier kSeven = {"124", "136", "147", "389", "000", "000", "000", "555", "555"};

TEST(ValueCharts, ChartTheValueOfTheFilterOfTheSameName) {
    struct Case {
        int id;
        std::string code;
        Earlier earlier;
        std::string balls;
    };
    // The trailing comments name what each value series shows. Charts 71 and 72 need the previous
    // draw and give only empty series without one.
    const Case cases[] = {
        {69, "123", {}, "11:1 12:2 13:3 | 23:5"},             // 码距值 5
        {70, "347", {}, "13:3 14:4 17:7 | 31:11"},            // 积尾和 2 + 1 + 8
        {70, "112", {}, "11:1 12:2 | 25:5"},                  // a digit drawn twice is one ball
        {71, "123", {"456"}, "15:5 | 36:7 | 57:9"},           // 邻期位和
        {71, "123", {}, "| |"},                               // no previous row
        {72, "193", {"456"}, "16:-3 | 42:4 | 54:-3"},         // 邻期位差, this minus the previous
        {73, "193", {}, "27:17 | 32:3 | 55:7"},               // 百十, 十个, 百个间距
        {74, "999", {}, "64:54"},                             // 位积和
        {75, "193", {}, "96:86"},                             // 3D变2D 差值
        {76, "193", {}, "12:02"},                             // 3D变2D 合值
        {79, "274", {}, "12:2 | 20:0"},                       // 3D变1D 差值, 合值
        {110, "193", {}, "11:-8 | 44:6 | 55:-2 | 75:8 | 83:6 | 89:2"},
        {111, "193", {}, "20:10 | 41:12 | 52:4 | 67:0 | 79:2 | 91:4"},
        {117, "123", {"456", "789", "101", "222", "333"}, "12:2 | 23:3 | 34:4 | 49:9 | 59:9"},
        {117, "999", {"123", "456", "780", "123", "456", "780", "012"}, "17:7 | 27:7 | 37:7 | 41:1 | 69:19+"},
        {117, "123", {}, "10:0 | 20:0 | 30:0 | 40:0 | 50:0"},
        {118, "033", {}, "10:Z3 | 30:Z3"},
        {118, "036", {}, "15:03 16:06 22:36 | 27:00"},
        {118, "158", {}, "25:58 | 29:22"},
        {118, "012", {}, "11:A | 31:A"},
        {118, "927", {}, "14:D | 34:D"},
    };
    for (const auto& c : cases) EXPECT_EQ(ballsText(c.id, c.code, c.earlier), c.balls) << c.id << " " << c.code;
}

TEST(ClassTrendCharts, ColourTheDigitsAndCountTheClasses) {
    struct Case {
        int id;
        std::string code;
        Earlier earlier;
        std::string balls;
    };
    // In the chart 112 row, 1 is red while 2 and 3 are green. With no previous draw the digits
    // keep their series colour and the four count series stay empty.
    const Case cases[] = {
        // 1 邻, 2 and 3 传: counts 1, 0, 2, 总体 4.
        {112, "123", {"234"}, "11:1/R 12:2/G 13:3/G | 21:1 | 24:0 | 30:2 | 36:4"},
        {112, "123", {}, "11:1 12:2 13:3 | | | |"},
        // 1 and 5 复, 0 隔: counts 2, 1, 0, 总体 8.
        {113, "150", {"512", "078"}, "11:1/R 15:5/R 10:0/B | 22:2 | 25:1 | 28:0 | 40:8"},
        {113, "150", {"512"}, "11:1 15:5 10:0 | | | |"},
        // 1 热, 3 温, 5 冷: one of each, 总体 5.
        {114, "135", kSeven, "11:1/G 13:3/B 15:5/R | 21:1 | 25:1 | 29:1 | 37:5"},
        // 7 大, 5 and 3 中, 合值 5 中: counts 1, 2, 0, 总体 6.
        {115, "753", {}, "17:7/R 15:5/B 13:3/B | 20:大 | 24:中 | 27:中 | 30:中 | 33:1 | 38:2 | 40:0 | 50:6"},
        // All 2路: 总体 0.
        {116, "258", {}, "12:2/G 15:5/G 18:8/G | 22:2 | 25:2 | 28:2 | 31:2 | 32:0 | 36:0 | 43:3 | 44:0"},
    };
    for (const auto& c : cases) EXPECT_EQ(ballsText(c.id, c.code, c.earlier), c.balls) << c.id << " " << c.code;
}

// The ten ways to split three digits over the three classes are numbered with the first count
// changing slowest, from (0, 0, 3) = 0 to (3, 0, 0) = 9. Counts that do not sum to 3, as (1, 1,
// 0), or that include a negative, as (4, -1, 0), give -1.
TEST(ClassTrendCharts, OverallValueFollowsTheClassCounts) {
    struct Case {
        int first, second, third, value;
    };
    const Case cases[] = {
        {0, 0, 3, 0}, {0, 1, 2, 1}, {0, 2, 1, 2}, {0, 3, 0, 3}, {1, 0, 2, 4},  {1, 1, 1, 5},
        {1, 2, 0, 6}, {2, 0, 1, 7}, {2, 1, 0, 8}, {3, 0, 0, 9}, {1, 1, 0, -1}, {4, -1, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cf::analysis::overallClassValue(c.first, c.second, c.third), c.value)
            << c.first << c.second << c.third;
}

// Without the draws a feature needs, as for chart 77 with no previous draw or 154 with no history,
// the chart places no ball.
TEST(FeatureCharts, ChartTheFeatureAtItsCombination) {
    struct Case {
        int id;
        std::string code;
        Earlier earlier;
        std::string balls;
    };
    const Case cases[] = {
        {77, "193", {"456"}, "30:JSJ"},  // 降升降
        {77, "193", {}, ""},
        {78, "193", {}, "20:XSX | 41:4"},  // 平均值 4: 下上下
        {151, "753", {}, "14:DZZ"},
        {152, "123", {"234"}, "18:LCC"},
        {153, "150", {"512", "078"}, "11:FFG"},
        {154, "135", kSeven, "31:RWL"},
        {154, "135", {}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ballsText(c.id, c.code, c.earlier), c.balls) << c.id << " " << c.code;
}

// The history features and 遗漏总值 agree with what the filters read at the
// issue of the row, over histories long enough for every feature.
TEST(ValueCatalogue, HistoryValuesAgreeWithTheFilters) {
    using cf::number::FeatureId;
    // Each chart is paired with the history feature whose combination index gives its column.
    const std::pair<int, FeatureId> charts[] = {
        {77, FeatureId::RiseFall}, {152, FeatureId::Neighbour}, {153, FeatureId::Repeat}, {154, FeatureId::Heat}};
    std::vector<cf::number::Draw> history;
    for (int i = 0; i < 60; ++i) {
        // The quadratic term keeps the codes from following a single step, and the modulo keeps
        // them within 0 to 999. The issue ids run "2026100" to "2026159" and are all distinct.
        const int n = (i * 379 + i * i * 17 + 41) % 1000;  // a spread of codes, repeats included
        history.push_back({"2026" + std::to_string(100 + i), cf::number::codeText(n), {}, {}});
    }
    // Rows start at index 9, so each has at least nine earlier draws. The context's history runs
    // up to and including the row, and the row's own issue is the selected one.
    for (std::size_t last = 9; last < history.size(); ++last) {
        cf::number::IndicatorContext ctx;
        ctx.selectedIssue = history[last].issue;
        ctx.history = std::span<const cf::number::Draw>(history.data(), last + 1);
        Earlier earlier;
        // The chart sees all earlier draws newest first, the reverse of history's order.
        for (std::size_t back = 1; back <= last; ++back) earlier.push_back(history[last - back].result);
        const std::string& code = history[last].result;
        for (const auto& [id, feature] : charts) {
            // The feature's index of the code must equal the chart column minus 10.
            const int index = cf::number::HistoryFeature::at(feature, history[last].issue, ctx)
                                  .indexOf(cf::number::codeNumber(code));
            const auto marks = marksOf(*cf::analysis::findChart(id), code, earlier);
            ASSERT_EQ(marks[0].size(), 1u) << id << " " << code;
            EXPECT_EQ(marks[0][0].column, 10 + index) << id << " " << code;
        }
        const int missTotal = cf::number::indicatorValue(cf::number::IndicatorId::MissTotal, code, ctx);
        const auto misses = marksOf(*cf::analysis::findChart(117), code, earlier);
        ASSERT_EQ(misses[4].size(), 1u) << code;
        // Chart 117's fifth series sits at 50 plus the miss total, held at 19. That is the column
        // shown as "19+" in the earlier case.
        EXPECT_EQ(misses[4][0].column, 50 + std::min(missTotal, 19)) << code;
    }
}

TEST(FeatureCharts, CombinationsVaryTheFirstLetterSlowest) {
    // 012路 with the digits 0, 1, 2 and 大中小 with 7 (大), 4 (中), 1 (小).
    const std::string route = "012", size = "741", sizeLetters = "DZX";
    // index is read as three base-3 digits, with the first letter changing slowest. Index 5 gives
    // 0, 1, 2: "012" for 012路, and "741" with letters "DZX" for 大中小, both at column 15.
    const auto pick = [](const std::string& from, int index) {
        return std::string{from[static_cast<std::size_t>(index / 9)], from[static_cast<std::size_t>(index / 3 % 3)],
                           from[static_cast<std::size_t>(index % 3)]};
    };
    for (int index = 0; index < 27; ++index) {
        const std::string column = std::to_string(10 + index) + ":";
        EXPECT_EQ(ballsText(150, pick(route, index), {}), column + pick(route, index));
        EXPECT_EQ(ballsText(151, pick(size, index), {}), column + pick(sizeLetters, index));
    }
}

// The note lists the 27 combinations numbered from 0, with a single line break after 13-温温温.
TEST(FeatureCharts, NoteListsTheCombinationsInTwoLines) {
    const std::string note = cf::analysis::findChart(154)->note;
    EXPECT_TRUE(note.starts_with("0-冷冷冷； 1-冷冷温； 2-冷冷热； 3-冷温冷； ")) << note;
    EXPECT_NE(note.find("12-温温冷； 13-温温温；\n14-温温热； 15-温热冷"), std::string::npos) << note;
    EXPECT_TRUE(note.ends_with("25-热热温； 26-热热热")) << note;
    EXPECT_EQ(std::count(note.begin(), note.end(), '\n'), 1);
}

TEST(ValueCatalogue, ColumnsAndGroups) {
    struct Case {
        int id;
        int columns;
    };
    // The column count of each chart; every one of them must also have a non-empty note.
    const Case cases[] = {{69, 35},  {70, 48},  {71, 67},  {72, 67},  {73, 67},  {74, 65},  {75, 110},
                          {76, 110}, {79, 30},  {110, 97}, {111, 97}, {112, 42}, {113, 42}, {114, 42},
                          {115, 54}, {116, 54}, {117, 70}, {118, 35}, {77, 37},  {78, 47},  {150, 37},
                          {151, 37}, {152, 37}, {153, 37}, {154, 37}};
    for (const auto& c : cases) {
        const ChartDescription* chart = cf::analysis::findChart(c.id);
        ASSERT_NE(chart, nullptr) << c.id;
        EXPECT_EQ(chart->columns, c.columns) << c.id;
        EXPECT_FALSE(chart->note.empty()) << c.id;
    }
    // The group string of chart 112 is checked verbatim.
    EXPECT_EQ(cf::analysis::findChart(112)->groups, "11,20:21,24:25,28:29,32:33,42");
    EXPECT_EQ(cf::analysis::findChart(150)->name, "012luCharactStat");
}

// Every ball of every row lies in a counted column inside its series' group,
// and a linked series gives a row at most one ball.
TEST(ValueCatalogue, BallsStayInTheGroupOfTheirSeries) {
    // The histories are none, one draw, two draws and kSeven, so charts needing earlier draws are
    // seen both with and without them.
    const std::vector<Earlier> histories = {{}, {"909"}, {"000", "999"}, kSeven};
    const int ids[] = {69, 70, 71, 72, 73, 74, 75, 76, 79, 110, 111, 112, 113, 114, 115, 116, 117, 118,
                       77, 78, 150, 151, 152, 153, 154};
    for (int id : ids) {
        const ChartDescription& chart = *cf::analysis::findChart(id);
        const auto groups = cf::analysis::chartGroups(chart.groups);
        ASSERT_EQ(groups.size(), chart.series.size()) << id;
        ASSERT_EQ(groups.back().toColumn, chart.columns - 1) << id;
        for (const Earlier& earlier : histories)
            for (const std::string& code : cf::number::allCodes()) {
                const auto marks = marksOf(chart, code, earlier);
                for (std::size_t s = 0; s < marks.size(); ++s) {
                    // A linked series may give a row at most one ball, while other series may give
                    // several.
                    EXPECT_TRUE(!chart.series[s].linked || marks[s].size() <= 1) << id << " " << code;
                    for (const auto& m : marks[s]) {
                        EXPECT_TRUE(m.column >= groups[s].fromColumn && m.column <= groups[s].toColumn)
                            << id << " " << code << " series " << s << " column " << m.column;
                        // No ball may land in an excluded column.
                        EXPECT_EQ(std::count(chart.excluded.begin(), chart.excluded.end(), m.column), 0);
                    }
                }
            }
    }
}

}  // namespace
