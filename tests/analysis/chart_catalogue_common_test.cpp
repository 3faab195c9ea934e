// Charts 11-25: the balls each series puts in a row, the bar counts, and the
// layout every chart keeps (each ball inside its series' group and never in an
// excluded column; every group captioned and every counted column labelled).

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "analysis/chart_catalogue.h"
#include "core/number/code.h"

namespace {

using namespace cf::analysis;

// These charts place balls on columns. Chart 21 is left out because it is a Distribution chart,
// and 23 to 25 are checked through barCount instead.
const int kTrendIds[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22};

// An unknown id records a failure and yields a default-constructed description instead of a null
// reference, so callers still run without crashing.
const ChartDescription& chart(int id) {
    const ChartDescription* c = findChart(id);
    EXPECT_NE(c, nullptr) << id;
    static const ChartDescription none;
    return c ? *c : none;
}

ChartMarks seriesMarks(const ChartSeries& s, const std::string& code, const std::string& previous) {
    ChartMarks marks;
    // Only one draw back is visible: back 1 gives previous, and every other depth gives an empty
    // view. That is how a case with previous "" shows a chart with no earlier draw. The view
    // borrows previous, which outlives the call.
    s.marks(ChartDraw(code, [&](int back) { return back == 1 ? std::string_view(previous) : std::string_view(); }),
            marks);
    return marks;
}

// kSeriesColour maps to an empty suffix, so only balls coloured apart from their series show a
// colour in the expected text. Any unlisted colour becomes "/other" and fails the match.
std::string colourName(ChartColour colour) {
    switch (colour) {
    case kSeriesColour: return "";
    case kChartRed: return "/red";
    case kChartBlue: return "/blue";
    case kChartGreen: return "/green";
    default: return "/other";
    }
}

// "column=text" per ball, "," between balls, "|" between series; a ball with
// a colour of its own adds "/colour".
std::string marksOf(const ChartDescription& c, const std::string& code, const std::string& previous) {
    std::string text;
    // The "|" goes in before every series but the first, even when a series has no balls, so chart
    // 16 with no previous draw yields "||" for three empty series.
    for (std::size_t i = 0; i < c.series.size(); ++i) {
        if (i > 0) text += "|";
        bool first = true;
        for (const ChartMark& m : seriesMarks(c.series[i], code, previous)) {
            text += (first ? "" : ",") + std::to_string(m.column) + "=" + m.text + colourName(m.colour);
            first = false;
        }
    }
    return text;
}

TEST(CommonCharts, SeriesPutTheirBallsInTheColumnsOfTheirValues) {
    struct Case {
        int id;
        const char* code;
        const char* previous;
        const char* marks;
    };
    // Order within a series is part of the check. For example, chart 13 on "123" gives columns 10,
    // 16 and 11, following the digits of the code rather than column order.
    const Case cases[] = {
        {11, "123", "", "11=1|22=2|33=3|46=6|52=2"},
        {11, "909", "", "19=9|20=0|39=9|48=8|59=9"},
        // Ranks: equal digits rank by position, so A, B and C each appear once.
        {12, "123", "", "10=A|14=B|18=C|20=1|31=2|42=3"},
        {12, "321", "", "12=C|14=B|16=A|20=1|31=2|42=3"},
        {12, "112", "", "10=A|14=B|18=C|20=1|30=1|41=2"},
        {12, "211", "", "12=C|13=A|17=B|20=1|30=1|41=2"},
        {12, "555", "", "10=A|14=B|18=C|24=5|34=5|44=5"},
        // The digit row follows the class order: 1 3 5 7 9 0 2 4 6 8.
        {13, "123", "", "10=1,16=2,11=3|21=奇|28=偶|31=奇|38=偶|41=B|46=2"},
        {13, "868", "", "19=8,18=6|23=偶|28=偶|33=偶|38=偶|43=D|51=7"},
        {14, "123", "", "16=1,17=2,18=3|23=小|28=小|33=小|36=大|43=D|51=7"},
        {14, "950", "", "14=9,10=5,15=0|21=大|26=大|33=小|38=小|41=B|45=1"},
        {15, "480", "", "16=4,18=8,15=0|23=合|28=合|33=合|36=质|43=D|51=7"},
        {15, "171", "", "10=1,14=7|21=质|26=质|31=质|38=合|40=A|44=0"},
        {16, "123", "150", "10=0|23=3|33=3"},
        {16, "090", "909", "19=9|29=9|39=9"},
        {16, "123", "", "||"},
        {17, "999", "", "17=7|47=27"},
        {18, "123", "456", "13=偶|16=大|21=1"},
        {18, "900", "", "11=奇|16=大|"},
        // The class sums: values past the last column fall into the capped one.
        {19, "999", "", "30=20+|31=0|61=23+|62=0"},
        {19, "888", "", "10=0|41=20+|61=23+|62=0"},
        {19, "985", "", "24=14|35=8|60=22|62=0"},
        {19, "468", "", "10=0|40=18|52=14|66=4"},
        {19, "444", "", "10=0|37=12|42=0|72=10+"},
        {19, "135", "", "19=9|31=0|43=5|66=4"},
        {20, "123", "", "11=1,12=2,13=3|20=1|26=A|31=否|32=1|39=是"},
        {20, "112", "", "11=1,12=2|25=6|26=A|30=是|34=3|40=否"},
        {20, "907", "", "19=9,10=0,17=7|22=3|29=D|31=否|35=4|39=是"},
        {20, "574", "", "15=5,17=7,14=4|23=4|28=C|31=否|37=6|39=是"},
        // A pair drawn twice is one ball, in the colour of the first.
        {22, "123", "", "21=12/red,30=23/blue,22=13/green"},
        {22, "121", "", "21=12/red,20=11/green"},
        {22, "000", "", "10=00/red"},
        {22, "909", "", "19=09/red,64=99/green"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(marksOf(chart(c.id), c.code, c.previous), c.marks) << c.id << " " << c.code << " / " << c.previous;
}

// Bar charts fill values with one count per bar rather than placing balls. Chart 23 counts the
// digit sum, so "999" gives 27 and "012" gives 3.
TEST(CommonCharts, BarChartsCountTheValuesOfACode) {
    struct Case {
        int id;
        const char* code;
        std::vector<int> values;
    };
    const Case cases[] = {
        {23, "999", {27}}, {23, "012", {3}}, {24, "999", {7}}, {24, "550", {0}},
        // Each position counts: a digit drawn twice counts twice.
        {25, "112", {1, 1, 2}}, {25, "000", {0, 0, 0}}, {25, "907", {9, 0, 7}},
    };
    for (const Case& c : cases) {
        std::vector<int> values;
        chart(c.id).barCount(c.code, values);
        EXPECT_EQ(values, c.values) << c.id << " " << c.code;
    }
    // Three digits sum to anything from 0 through 27, which is 28 values, and chart 23's last bar
    // is labelled "27".
    EXPECT_EQ(chart(23).barValues.size(), 28u);
    EXPECT_EQ(chart(24).barValues.size(), 10u);
    EXPECT_EQ(chart(25).barValues.size(), 10u);
    EXPECT_EQ(chart(23).barValues.back(), "27");
    // Chart 21 is a Distribution, which is why it is missing from kTrendIds.
    EXPECT_EQ(chart(21).kind, ChartKind::Distribution);
}

// The previous draws the layout test pairs with each code: none and two others.
std::vector<std::string> previousDraws(int n) {
    // Besides the case with no previous draw, two others vary with n. For n = 123 they are
    // codeText(864) and codeText(999 - 230 - 1) = codeText(768). Both formulas stay within 0 to
    // 999.
    return {"", cf::number::codeText((n * 7 + 3) % 1000), cf::number::codeText(999 - n % 100 * 10 - n / 100)};
}

// Every code from 0 to kCodeCount - 1 is drawn after each of its three previous draws. Each ball
// must fall at column 10 or above, below columns, outside the excluded columns and inside its own
// series' group, with non-empty text.
TEST(CommonCharts, EveryBallLiesInItsGroupAndEveryCountedColumnCanBeHit) {
    for (int id : kTrendIds) {
        const ChartDescription& c = chart(id);
        const auto groups = chartGroups(c.groups);
        // Series and groups pair up by index, so their counts must match before groups[i] is read.
        ASSERT_EQ(c.series.size(), groups.size()) << id;
        const std::set<int> excluded(c.excluded.begin(), c.excluded.end());
        std::set<int> hit;
        for (int n = 0; n < cf::number::kCodeCount; ++n) {
            for (const std::string& previous : previousDraws(n)) {
                for (std::size_t i = 0; i < c.series.size(); ++i) {
                    for (const ChartMark& m : seriesMarks(c.series[i], cf::number::codeText(n), previous)) {
                        ASSERT_GE(m.column, 10) << id << " " << n;
                        ASSERT_LT(m.column, c.columns) << id << " " << n;
                        ASSERT_EQ(excluded.count(m.column), 0u) << id << " column " << m.column;
                        ASSERT_GE(m.column, groups[i].fromColumn) << id << " series " << i;
                        ASSERT_LE(m.column, groups[i].toColumn) << id << " series " << i;
                        ASSERT_FALSE(m.text.empty()) << id;
                        hit.insert(m.column);
                    }
                }
            }
        }
        // The two counts must sum to exactly 1: a counted column has to be hit by some code, and
        // an excluded one must never be.
        for (int column = 10; column < c.columns; ++column)
            EXPECT_EQ(hit.count(column) + excluded.count(column), 1u) << id << " column " << column;
    }
}

// Groups must start at column 10, follow one another without gaps or overlaps and end at columns -
// 1, each with at least one caption inside it.
TEST(CommonCharts, GroupsTileTheColumnsAndTheHeaderNamesThemAll) {
    for (int id : kTrendIds) {
        const ChartDescription& c = chart(id);
        int next = 10;
        for (const ChartGroup& g : chartGroups(c.groups)) {
            EXPECT_EQ(g.fromColumn, next) << id;
            // next is the column the following group has to start at.
            next = g.toColumn + 1;
            EXPECT_TRUE(std::any_of(c.captions.begin(), c.captions.end(), [&](const ChartLabel& l) {
                return l.column >= g.fromColumn && l.column <= g.toColumn;
            })) << id << " group at " << g.fromColumn;
        }
        EXPECT_EQ(next, c.columns) << id;

        std::multiset<int> labelled;
        for (const ChartLabel& l : c.labels) labelled.insert(l.column);
        // A digit run labels one column per value from each start column. With first 0, last 9 and
        // start 20, that is columns 20 to 29.
        for (const ChartDigitRun& run : c.digitRuns)
            for (int start : run.startColumns)
                for (int v = run.first; v <= run.last; ++v) labelled.insert(start + v - run.first);
        const std::set<int> excluded(c.excluded.begin(), c.excluded.end());
        // The multiset counts duplicate labels, so each counted column needs exactly one label and
        // each excluded one none.
        for (int column = 10; column < c.columns; ++column)
            EXPECT_EQ(labelled.count(column), excluded.count(column) ? 0u : 1u) << id << " column " << column;
    }
}

}  // namespace
