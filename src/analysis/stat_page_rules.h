#pragma once
// The rules the statistics pages share: result shapes, pair digits, the run
// test, miss counter columns, issue labels, the range suffix and the cell
// markup.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/stat_pages.h"

namespace cf::analysis {

// --- result shapes (of the first three digits) ---
bool isLeopard(std::string_view result);     // 豹子: all three equal
bool isGroupThree(std::string_view result);  // 组三: exactly two equal
bool isStraight(std::string_view result);    // 三连: sorted consecutive, or "089" / "019"
bool isAdjacent(std::string_view result);    // 连号: two digits differ by 1, or both 0 and 9
// The digit that occurs exactly twice; -1 when none does.
int pairDigit(std::string_view result);
// How often `digit` occurs in the result.
int digitCount(std::string_view result, int digit);

// The colour of a result by its shape, tested in the order 豹子, 组三, 连号;
// each page passes its own four colours.
struct ShapeColours {
    std::string_view leopard;
    std::string_view groupThree;
    std::string_view adjacent;
    std::string_view other;
};
std::string_view shapeColour(std::string_view result, const ShapeColours& colours);

// --- the run test IsRun over the range draws, for one scope ---
inline constexpr int kWholeResult = -1;

class RunTest {
public:
    // `scope`: kWholeResult or a position 0-2. Precomputes every row and digit
    // in O(rows × 10), so isRun is a lookup.
    RunTest(const StatPageInput& in, int scope);
    bool isRun(int row, int digit) const;

private:
    std::vector<std::array<bool, 10>> run_;
};

// --- miss counter columns: a hit shows the hit and resets to 1; any other
// column shows its counter and adds 1 ---
class MissCounters {
public:
    explicit MissCounters(int columns, int start = 1) : counters_(static_cast<std::size_t>(columns), start) {}
    // The counter to show for a column not hit in this draw; call step() after.
    int value(int column) const { return counters_[static_cast<std::size_t>(column)]; }
    void setStart(int column, int value) { counters_[static_cast<std::size_t>(column)] = value; }
    void step(int column, bool hit) {
        int& c = counters_[static_cast<std::size_t>(column)];
        c = hit ? 1 : c + 1;
    }

private:
    std::vector<int> counters_;
};

// The issue label of the trend pages (11, 15, 16): the issue, with "/" and a
// running three-digit number for issues after "2004284" up to "2004359".
class IssueLabels {
public:
    std::string next(std::string_view issue);

private:
    int numbered_ = 0;
};

// "（" lower "--" upper "期）"
std::string rangeSuffix(const StatPageInput& in);

// --- markup ---
inline constexpr std::string_view kCounterGrey = "#949392";

struct CellStyle {
    std::string_view background;  // "" for none
    std::string_view colour;      // text colour; "" for none
    bool bold = false;
    int width = 0;   // 0: not written
    int height = 0;
    bool nowrap = false;
    int colspan = 1;
    int rowspan = 1;
};

// The distinct looks of one page's cells, each named by a short class and
// written once in the page's style sheet: a page repeats a few looks over
// hundreds of thousands of cells, and inline styles would make it several
// times longer. The width stays an attribute of the cell, as do the spans:
// the program's page viewer sizes columns only by the attribute.
class CellStyles {
public:
    // "c0", "c1", ... by first use.
    std::string_view classOf(const CellStyle& style);
    // "<style>td.c0{text-align:center;...}...</style>", each class once; ""
    // when no cell was written.
    std::string styleSheet() const;

private:
    struct Look {
        std::string background, colour;
        bool bold;
        int height;
        bool nowrap;
        std::string name;
    };
    std::vector<Look> looks_;
};

// A centred cell: <td class="c0" width="20">content</td>, its look named in `styles`.
std::string htmlCell(CellStyles& styles, std::string_view content, const CellStyle& style = {});
// A grey miss counter in a cell of the given background, 20 × 12.
std::string counterCell(CellStyles& styles, int counter, std::string_view background);
// A page's rows behind the style sheet of their cells, so any template shows their looks.
std::string withStyleSheet(const CellStyles& styles, std::string_view rows);
// A number in the "0.0" format.
std::string oneDecimal(double value);

}  // namespace cf::analysis
