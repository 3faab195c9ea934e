// The trend pages 11, 15, 16 and 17: one row per range draw, made of value
// groups whose hit cells show the drawn values and whose other cells count
// the draws since the last hit.

#include <array>
#include <string>
#include <string_view>

#include "analysis/stat_page_rules.h"
#include "analysis/stat_page_trend_cells.h"
#include "analysis/stat_pages.h"
#include "core/number/indicator.h"

namespace cf::analysis {

namespace {

using trend::HitKind;
using trend::ValueGroup;

// Colours that several groups use; one-off colours are written where their group is built.
constexpr std::string_view kRed = "#FF0000";
constexpr std::string_view kBlack = "#000000";
constexpr std::string_view kPink = "#FFECEC";
constexpr std::string_view kLilac = "#F0F0FF";
constexpr std::string_view kWhite = "#FFFFFF";

// Hundreds, tens, ones.
using PositionGroups = std::array<ValueGroup, 3>;

// The run tests for hundreds, tens and ones in that order, so runs[p] lines up with positions[p]
// and resultDigits()[p].
std::array<RunTest, 3> positionRuns(const StatPageInput& in) {
    return {RunTest(in, 0), RunTest(in, 1), RunTest(in, 2)};
}

// The sum-tail and average groups use this value directly as the column to hit, so a negative
// value gives valueBit 0 and that row shows only counters.
int indicator(number::IndicatorId id, std::string_view result) { return number::indicatorValue(id, result); }

// The 0-9 group of pages 11 and 15, whose looks are ordered as WholeHit.
void appendWholeGroup(std::string& out, ValueGroup& group, const RunTest& run, int k, std::string_view result) {
    // When isStraight holds, every present digit takes a run look whatever RunTest says.
    const bool straight = isStraight(result);
    // The look function runs only for hit columns. For "337" the mask holds bits 3 and 7; if 3 is
    // pairDigit it takes PairRun or Pair, and 7 takes OtherRun or Other.
    group.append(out, trend::digitMask(result), [&](int digit) {
        return static_cast<int>(trend::wholeHit(result, digit, straight || run.isRun(k, digit)));
    });
}

// The hundreds, tens and ones groups, whose looks are {run, no run}.
void appendPositionGroups(std::string& out, PositionGroups& groups, const std::array<RunTest, 3>& runs, int k,
                          std::string_view result) {
    // A position that is not a digit gives -1, and valueBit(-1) is 0, so its group gets no hit and
    // all ten of its counters advance.
    const auto digits = trend::resultDigits(result);
    for (std::size_t p = 0; p < groups.size(); ++p)
        groups[p].append(out, trend::valueBit(digits[p]), [&](int digit) { return runs[p].isRun(k, digit) ? 0 : 1; });
}

// A group of one look hit by one value.
void appendValueGroup(std::string& out, ValueGroup& group, int value) {
    // Every hit uses look 0, the group's only look.
    group.append(out, trend::valueBit(value), [](int) { return 0; });
}

// The previous result is the draw before in the range, not in `all`, so the first range row always
// shows 0.
void appendRepeatCount(CellStyles& styles, std::string& out, const StatPageInput& in, int k) {
    const std::string* previous = k > 0 ? &in.draw(k - 1).result : nullptr;
    out += trend::valueCell(styles, std::to_string(trend::repeatCount(in.draw(k).result, previous)), kRed);
}

// The remainder by 3: 0, 3, 6, 9 give 0; 1, 4, 7 give 1; 2, 5, 8 give 2. The -1 of a missing digit
// stays -1 and so hits no route column.
int routeOf(int digit) { return digit < 0 ? -1 : digit % 3; }

// Page 16's position and route counters continue from the draws before the
// range: one walk back, newest first, until every column has been hit.
void carryOverMisses(const StatPageInput& in, PositionGroups& positions, PositionGroups& routes) {
    // With no range draws there is no first index to count back from.
    if (in.count() == 0) return;
    const int first = in.range.front();
    // Groups 0 to 2 are positions and 3 to 5 are routes, so g % 3 is the position whose digit
    // feeds group g.
    const std::array<ValueGroup*, 6> groups{&positions[0], &positions[1], &positions[2],
                                            &routes[0],    &routes[1],    &routes[2]};
    std::array<unsigned, 6> open{};  // per group, the columns not yet hit as value bits
    int remaining = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int values = groups[g]->values();
        // A column never hit before the range shows first + 1, as if hit just before index 0; with
        // first = 5 it shows 6.
        for (int v = 0; v < values; ++v) groups[g]->setStart(v, 1 + first);  // never hit: all earlier draws
        // Each group has at most ten values, so the shift stays within the unsigned bits.
        open[g] = (1u << values) - 1;
        remaining += values;
    }
    // The walk goes newest first, so the first hit found for a column is its latest. It stops when
    // every column is set or index 0 is passed.
    for (int j = first - 1; j >= 0 && remaining > 0; --j) {
        const auto digits = trend::resultDigits(in.all[static_cast<std::size_t>(j)].result);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const int digit = digits[g % 3];
            const int value = g < 3 ? digit : routeOf(digit);
            // A column already set is skipped, which keeps its newest hit; a -1 value gives bit 0
            // and is skipped as well.
            if ((open[g] & trend::valueBit(value)) == 0) continue;
            // The draw just before the range (j = first - 1) gives 1, the same as a hit in the
            // previous row.
            groups[g]->setStart(value, first - j);
            open[g] &= ~trend::valueBit(value);
            --remaining;
        }
    }
}

// Page 17's two header rows; the issue and result titles span both and so
// belong to whichever row comes first.
std::string cornerTitles(CellStyles& styles) {
    return htmlCell(styles, "期号", {{}, {}, true, 53, 0, true, 1, 2}) +
           htmlCell(styles, "中奖号码", {{}, {}, true, 30, 0, false, 1, 2});
}

std::string groupTitles(CellStyles& styles) {
    std::string cells;
    // Four headings of ten columns each, over the 0-9 group and the three position groups.
    for (std::string_view title : {"0-9号码分布图", "百位号码分布图", "十位号码分布图", "个位号码分布图"})
        cells += htmlCell(styles, title, {{}, {}, true, 0, 0, false, 10});
    return cells;
}

std::string digitTitles(CellStyles& styles) {
    std::string cells;
    // The 4 × 10 cells, one per value column of those four groups.
    for (int group = 0; group < 4; ++group)
        for (int digit = 0; digit < 10; ++digit) cells += trend::valueCell(styles, std::to_string(digit), {}, true);
    return cells;
}

std::string tableRow(const std::string& cells) { return "<tr>" + cells + "</tr>"; }

// Closes row k, begun at `start`; the first row tells roughly how long the
// page gets, which spares copying a growing text on long ranges.
void endRow(std::string& out, std::size_t start, int k, int count) {
    out += "</tr>";
    // Reserves the first row's length times count plus a quarter, e.g. a 400-character row over
    // 1000 draws adds 500000. Only the first row is measured because start is taken after any
    // header rows.
    if (k == 0) out.reserve(out.size() + (out.size() - start) * static_cast<std::size_t>(count) * 5 / 4);
}

}  // namespace

// Page 11. Each row holds the issue, the result, the 0-9 group, the three position groups, the sum
// and ratios, the repeat count and the sum-tail group, in that order.
StatPage commonTrendPage(const StatPageInput& in) {
    // Every cell registers its styles here, and withStyleSheet applies them only after all rows
    // exist.
    CellStyles styles;
    const RunTest whole(in, kWholeResult);
    const auto runs = positionRuns(in);
    // The five looks in WholeHit order: Leopard, PairRun, Pair, OtherRun, Other.
    ValueGroup digits(styles, 10, kPink, HitKind::Colour, {"#FF00FF", "#FF7979", "#8484FF", kRed, kBlack});
    // Looks are {run, no run}, since appendPositionGroups picks 0 for a run and 1 otherwise.
    PositionGroups positions{ValueGroup(styles, 10, kLilac, HitKind::Colour, {kRed, "#008000"}),
                             ValueGroup(styles, 10, kPink, HitKind::Colour, {kRed, "#0000FF"}),
                             ValueGroup(styles, 10, kLilac, HitKind::Colour, {kRed, "#008000"})};
    ValueGroup sumTails(styles, 10, kLilac, HitKind::Colour, {"#0000FF"});
    IssueLabels labels;
    StatPage page{"常规走势图", {}};
    for (int k = 0; k < in.count(); ++k) {
        const LotInfo& draw = in.draw(k);
        std::string& out = page.rows;
        // The row's start, which endRow uses for its size estimate.
        const std::size_t start = out.size();
        out += "<tr>" + trend::issueCell(styles, labels.next(draw.issue)) + trend::resultCell(styles, draw.result);
        appendWholeGroup(out, digits, whole, k, draw.result);
        appendPositionGroups(out, positions, runs, k, draw.result);
        trend::appendSumAndRatios(styles, out, draw.result);
        appendRepeatCount(styles, out, in, k);
        appendValueGroup(out, sumTails, indicator(number::IndicatorId::SumTail, draw.result));
        endRow(out, start, k, in.count());
    }
    // This must follow the loop, since the styles are complete only once every cell is written.
    page.rows = withStyleSheet(styles, page.rows);
    return page;
}

// Page 15 adds a trial cell, drops the position groups and adds an averages group; its hit cells
// are pictures.
StatPage commonTrendPage2(const StatPageInput& in) {
    CellStyles styles;
    const RunTest whole(in, kWholeResult);
    // Picture folders in WholeHit order, one per look.
    ValueGroup digits(styles, 10, kWhite, HitKind::Picture, {"Red_Blank", "Red_Blank", "Red", "Red", "black"});
    ValueGroup sumTails(styles, 10, kWhite, HitKind::Picture, {"Green"});
    ValueGroup averages(styles, 10, kWhite, HitKind::Picture, {"Brown"});
    IssueLabels labels;
    StatPage page{in.gameName + "—常规走势图", {}};
    for (int k = 0; k < in.count(); ++k) {
        const LotInfo& draw = in.draw(k);
        std::string& out = page.rows;
        const std::size_t start = out.size();
        out += "<tr>" + trend::issueCell(styles, labels.next(draw.issue)) + trend::trialCell(styles, draw.tryCode) +
               trend::resultCell(styles, draw.result);
        appendWholeGroup(out, digits, whole, k, draw.result);
        trend::appendSumAndRatios(styles, out, draw.result);
        appendRepeatCount(styles, out, in, k);
        appendValueGroup(out, sumTails, indicator(number::IndicatorId::SumTail, draw.result));
        appendValueGroup(out, averages, indicator(number::IndicatorId::Average, draw.result));
        endRow(out, start, k, in.count());
    }
    page.rows = withStyleSheet(styles, page.rows);
    return page;
}

// Page 16 has the position groups plus three route groups, and it is the only trend page whose
// counters carry over from the draws before the range.
StatPage positionTrendPage(const StatPageInput& in) {
    CellStyles styles;
    const auto runs = positionRuns(in);
    PositionGroups positions{ValueGroup(styles, 10, kWhite, HitKind::Picture, {"Red", "Green"}),
                             ValueGroup(styles, 10, kWhite, HitKind::Picture, {"Red", "Brown"}),
                             ValueGroup(styles, 10, kWhite, HitKind::Picture, {"Red", "Green"})};
    // Three columns each, for the route values 0 to 2 that routeOf gives.
    PositionGroups routes{ValueGroup(styles, 3, kWhite, HitKind::Picture, {"Brown"}),
                          ValueGroup(styles, 3, kWhite, HitKind::Picture, {"Green"}),
                          ValueGroup(styles, 3, kWhite, HitKind::Picture, {"Brown"})};
    // This must run before the first append, since setStart sets the counters the first row shows.
    carryOverMisses(in, positions, routes);
    IssueLabels labels;
    StatPage page{in.gameName + "—开奖号码走势图", {}};
    for (int k = 0; k < in.count(); ++k) {
        const LotInfo& draw = in.draw(k);
        std::string& out = page.rows;
        const std::size_t start = out.size();
        out += "<tr>" + trend::issueCell(styles, labels.next(draw.issue)) + trend::trialCell(styles, draw.tryCode) +
               trend::resultCell(styles, draw.result);
        appendPositionGroups(out, positions, runs, k, draw.result);
        trend::appendSumAndRatios(styles, out, draw.result);
        const auto digits = trend::resultDigits(draw.result);
        for (std::size_t p = 0; p < routes.size(); ++p) appendValueGroup(out, routes[p], routeOf(digits[p]));
        endRow(out, start, k, in.count());
    }
    page.rows = withStyleSheet(styles, page.rows);
    return page;
}

// Page 17 has two header rows before the body and two after it; the issue cell shows the raw issue
// without IssueLabels, and the result cell is coloured by shapeColour.
StatPage commonTrendPage3(const StatPageInput& in) {
    CellStyles styles;
    constexpr ShapeColours kResultColours{"#FF6FA8", "#FF00FF", "#0000FF", kBlack};
    const RunTest whole(in, kWholeResult);
    const auto runs = positionRuns(in);
    ValueGroup digits(styles, 10, kLilac, HitKind::Colour, {kRed, "#8484FF", kBlack});
    PositionGroups positions{ValueGroup(styles, 10, kPink, HitKind::Colour, {kRed, kBlack}),
                             ValueGroup(styles, 10, kLilac, HitKind::Colour, {kRed, kBlack}),
                             ValueGroup(styles, 10, kPink, HitKind::Colour, {kRed, kBlack})};
    // The header rows go into rows before the loop; endRow's estimate still measures only the
    // first draw row because start is taken after them.
    StatPage page{in.gameName + "—常规号码走势图",
                  tableRow(cornerTitles(styles) + groupTitles(styles)) + tableRow(digitTitles(styles))};
    for (int k = 0; k < in.count(); ++k) {
        const std::string& result = in.draw(k).result;
        std::string& out = page.rows;
        const std::size_t start = out.size();
        out += "<tr>" + trend::issueCell(styles, in.draw(k).issue) +
               trend::resultCell(styles, result, shapeColour(result, kResultColours));
        // A run wins over a repeat: for "559", with 5 and 9 not runs, 5 takes look 1 and 9 takes
        // look 2.
        digits.append(out, trend::digitMask(result), [&](int digit) {  // run, drawn twice or more, other
            return whole.isRun(k, digit) ? 0 : digitCount(result, digit) >= 2 ? 1 : 2;
        });
        appendPositionGroups(out, positions, runs, k, result);
        endRow(out, start, k, in.count());
    }
    // The footer reverses the header order, with corner and digit titles first, so the corner
    // cells that span two rows sit in its first row.
    page.rows += tableRow(cornerTitles(styles) + digitTitles(styles)) + tableRow(groupTitles(styles));
    page.rows = withStyleSheet(styles, page.rows);
    return page;
}

}  // namespace cf::analysis
