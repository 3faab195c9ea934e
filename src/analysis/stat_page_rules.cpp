/*
 * Classifies three-digit results by shape, precomputes the run test for one scope over a range of
 * draws, numbers issue labels and builds the cell markup of the statistics pages. Results are read
 * as text, and a position that is missing or not a digit reads as -1, which keeps such a result
 * out of every shape test. htmlCell asks a CellStyles for one class name per distinct look, and
 * withStyleSheet writes those looks once, as a style sheet ahead of the page's rows. The sheet can
 * only be written after every cell of the page has been made, because a look is recorded on its
 * first use.
 */
#include "analysis/stat_page_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace cf::analysis {

namespace {

int digitAt(std::string_view result, int position) {
    if (position < 0 || position >= static_cast<int>(result.size())) return -1;
    const char c = result[static_cast<std::size_t>(position)];
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

std::array<int, 3> sortedDigits(std::string_view result) {
    // Sorting moves any -1 to the front, so d[0] < 0 exactly when one of the first three positions
    // is missing or not a digit.
    std::array<int, 3> d{digitAt(result, 0), digitAt(result, 1), digitAt(result, 2)};
    std::sort(d.begin(), d.end());
    return d;
}

bool contains(std::string_view result, int scope, int digit) {
    if (digit < 0 || digit > 9) return false;
    if (scope != kWholeResult) return digitAt(result, scope) == digit;
    return digitCount(result, digit) > 0;
}

}  // namespace

int digitCount(std::string_view result, int digit) {
    int n = 0;
    for (int p = 0; p < 3; ++p) n += digitAt(result, p) == digit ? 1 : 0;
    return n;
}

bool isLeopard(std::string_view result) {
    const auto d = sortedDigits(result);
    // Once the digits are sorted, the smallest equal to the largest means all three are equal.
    return d[0] >= 0 && d[0] == d[2];
}

bool isGroupThree(std::string_view result) {
    const auto d = sortedDigits(result);
    // After sorting, the equal pair always sits side by side: 5, 2, 5 becomes 2, 5, 5. Leopards
    // are excluded first.
    return d[0] >= 0 && !isLeopard(result) && (d[0] == d[1] || d[1] == d[2]);
}

bool isStraight(std::string_view result) {
    const auto d = sortedDigits(result);
    if (d[0] < 0) return false;
    // Besides three sorted consecutive digits, the wrap-arounds 0, 8, 9 and 0, 1, 9 also count, so
    // 980 and 910 are straights.
    return (d[1] == d[0] + 1 && d[2] == d[1] + 1) || d == std::array<int, 3>{0, 8, 9} ||
           d == std::array<int, 3>{0, 1, 9};
}

bool isAdjacent(std::string_view result) {
    const auto d = sortedDigits(result);
    if (d[0] < 0) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (std::abs(d[static_cast<std::size_t>(i)] - d[static_cast<std::size_t>(j)]) == 1) return true;
    // 0 and 9 also count as neighbours; once sorted they can only be the first and the last digit,
    // as in 905.
    return d[0] == 0 && d[2] == 9;
}

int pairDigit(std::string_view result) {
    for (int p = 0; p < 3; ++p) {
        const int digit = digitAt(result, p);
        // A leopard's digit occurs three times, so a leopard yields -1, just as a result with
        // three different digits does.
        if (digit >= 0 && digitCount(result, digit) == 2) return digit;
    }
    return -1;
}

std::string_view shapeColour(std::string_view result, const ShapeColours& colours) {
    // The order matters: 112 is both 组三 and adjacent, and takes the 组三 colour. isGroupThree
    // already excludes leopards.
    if (isLeopard(result)) return colours.leopard;
    if (isGroupThree(result)) return colours.groupThree;
    if (isAdjacent(result)) return colours.adjacent;
    return colours.other;
}

// Vertical: the rows directly above and below holding the digit number at
// least 2. Diagonal: the rows above holding d−1, d−2, … and those below
// holding d+1, d+2, … number at least 2.
RunTest::RunTest(const StatPageInput& in, int scope) : run_(static_cast<std::size_t>(in.count())) {
    const int n = in.count();
    using Counts = std::vector<std::array<int, 10>>;
    // up and diagUp count unbroken matching rows above each row, and down and diagDown unbroken
    // rows below it. The row itself need not hold the digit.
    Counts up(static_cast<std::size_t>(n)), down(up), diagUp(up), diagDown(up);
    const auto has = [&](int row, int digit) { return contains(in.draw(row).result, scope, digit); };
    for (int i = 0; i < n; ++i)
        for (int d = 0; d < 10; ++d) {
            auto& u = up[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)];
            auto& g = diagUp[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)];
            // This depends on the row above, so the pass fills from top to bottom: up[i][d] is 1
            // plus up[i-1][d] when row i-1 holds d. With digit 3 in rows 4 and 5, up[6][3] = 2.
            u = i > 0 && has(i - 1, d) ? 1 + up[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(d)] : 0;
            // Digit 0 has no smaller neighbour. If row i-2 holds 3 and row i-1 holds 4, then
            // diagUp[i][5] = 2.
            g = i > 0 && d > 0 && has(i - 1, d - 1)
                    ? 1 + diagUp[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(d - 1)]
                    : 0;
        }
    // The counts below depend on the next row, so this pass runs from bottom to top.
    for (int i = n - 1; i >= 0; --i)
        for (int d = 0; d < 10; ++d) {
            auto& w = down[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)];
            auto& g = diagDown[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)];
            w = i + 1 < n && has(i + 1, d) ? 1 + down[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(d)] : 0;
            // Digit 9 has no larger neighbour.
            g = i + 1 < n && d < 9 && has(i + 1, d + 1)
                    ? 1 + diagDown[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(d + 1)]
                    : 0;
        }
    for (std::size_t i = 0; i < run_.size(); ++i)
        for (std::size_t d = 0; d < 10; ++d)
            run_[i][d] = up[i][d] + down[i][d] >= 2 || diagUp[i][d] + diagDown[i][d] >= 2;
}

bool RunTest::isRun(int row, int digit) const {
    // A row or digit out of range is never a run.
    if (row < 0 || row >= static_cast<int>(run_.size()) || digit < 0 || digit > 9) return false;
    return run_[static_cast<std::size_t>(row)][static_cast<std::size_t>(digit)];
}

std::string IssueLabels::next(std::string_view issue) {
    // The comparison is lexicographic on the text. Outside the window the issue is returned
    // unchanged; inside it, each call takes the next number, starting at 001.
    if (issue <= "2004284" || issue > "2004359") return std::string(issue);
    char number[16];
    std::snprintf(number, sizeof number, "%03d", ++numbered_);
    return std::string(issue) + "/" + number;
}

std::string rangeSuffix(const StatPageInput& in) { return "（" + in.lower + "--" + in.upper + "期）"; }

// Looks are found by linear search on background, colour, bold, height and nowrap. Width and spans
// are left out because they are written on the cell itself.
std::string_view CellStyles::classOf(const CellStyle& s) {
    for (const Look& look : looks_)
        if (look.background == s.background && look.colour == s.colour && look.bold == s.bold &&
            look.height == s.height && look.nowrap == s.nowrap)
            return look.name;
    // A new look is named by its index, so the third distinct look becomes c2.
    std::string name = "c" + std::to_string(looks_.size());
    looks_.push_back({std::string(s.background), std::string(s.colour), s.bold, s.height, s.nowrap, std::move(name)});
    return looks_.back().name;
}

std::string CellStyles::styleSheet() const {
    if (looks_.empty()) return {};
    std::string out = "<style>";
    for (const Look& look : looks_) {
        out += "td." + look.name + "{text-align:center";
        if (!look.background.empty()) out += ";background-color:" + look.background;
        if (!look.colour.empty()) out += ";color:" + look.colour;
        if (look.bold) out += ";font-weight:bold";
        // Each property is written only when set, so an all-default look yields just
        // text-align:center.
        if (look.height > 0) out += ";height:" + std::to_string(look.height) + "px";
        if (look.nowrap) out += ";white-space:nowrap";
        out += "}";
    }
    return out + "</style>";
}

std::string htmlCell(CellStyles& styles, std::string_view content, const CellStyle& s) {
    std::string out = "<td class=\"";
    out += styles.classOf(s);
    out += "\"";
    // Width and spans are attributes, written only when they exceed their defaults.
    if (s.width > 0) out += " width=\"" + std::to_string(s.width) + "\"";
    if (s.colspan > 1) out += " colspan=\"" + std::to_string(s.colspan) + "\"";
    if (s.rowspan > 1) out += " rowspan=\"" + std::to_string(s.rowspan) + "\"";
    out += ">";
    // Content is appended as it stands, so callers can pass markup such as <br> or <font>.
    out += content;
    return out + "</td>";
}

std::string counterCell(CellStyles& styles, int counter, std::string_view background) {
    CellStyle style;
    style.background = background;
    style.colour = kCounterGrey;
    style.width = 20;
    style.height = 12;
    return htmlCell(styles, std::to_string(counter), style);
}

std::string withStyleSheet(const CellStyles& styles, std::string_view rows) {
    std::string out = styles.styleSheet();
    out.reserve(out.size() + rows.size());
    out += rows;
    return out;
}

std::string oneDecimal(double value) {
    char text[32];
    // Rounding before formatting sends halves away from zero: 2.25 becomes 2.3, where %.1f alone
    // would print 2.2.
    std::snprintf(text, sizeof text, "%.1f", std::round(value * 10.0) / 10.0);
    return text;
}

}  // namespace cf::analysis
