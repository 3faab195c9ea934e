// The digit pair pages 31, 32 and 33: how often two positions held each pair
// of digits together.

#include <array>

#include "analysis/stat_page_tables.h"

namespace cf::analysis {

namespace {

constexpr std::array<std::string_view, 3> kPositionNames{"百位", "十位", "个位"};
constexpr std::string_view kExplanation =
    "两号码交叉点的数字表示这两个号码在开奖结果中同时出现的次数，"
    "该数字越大则表示这两个号码的相生关系越显著，"
    "该数字越小则表示这两个号码的相克关系越显著。";

using PairCounts = std::array<std::array<int, 10>, 10>;

// A position past the end, a negative one (which converts to a huge index) or a non-digit
// character reads as -1.
int digitAt(std::string_view result, int position) {
    const auto p = static_cast<std::size_t>(position);
    return p < result.size() && result[p] >= '0' && result[p] <= '9' ? result[p] - '0' : -1;
}

PairCounts countPairs(const StatPageInput& in, int first, int second) {
    PairCounts counts{};
    for (int k = 0; k < in.count(); ++k) {
        const int a = digitAt(in.draw(k).result, first);
        const int b = digitAt(in.draw(k).result, second);
        // A draw counts only when both positions hold digits. Result 358 with positions 0 and 2
        // adds one to counts[3][8]; the row index is always the first position.
        if (a >= 0 && b >= 0) ++counts[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
    }
    return counts;
}

// A share of the range below 0.01 is rare; over an empty range every share is 0.
bool isRare(int count, int rangeCount) { return rangeCount == 0 || count * 100 < rangeCount; }

std::string greyCell(CellStyles& styles, std::string_view text) {
    return htmlCell(styles, text, {"#EFEFEF", "", true});
}

std::string countCell(CellStyles& styles, int count, int rangeCount) {
    // With 250 range draws, counts 0 to 2 are rare and shown in blue; counts of 3 and up are shown
    // in red and bold.
    const bool rare = isRare(count, rangeCount);
    return htmlCell(styles, std::to_string(count), textStyle(rare ? kTableBlue : kTableRed, !rare));
}

}  // namespace

StatPage pairRelationPage(const StatPageInput& in, int first, int second) {
    // at() throws std::out_of_range for a position outside 0 to 2.
    const std::string_view firstName = kPositionNames.at(static_cast<std::size_t>(first));
    const std::string_view secondName = kPositionNames.at(static_cast<std::size_t>(second));
    const PairCounts counts = countPairs(in, first, second);
    CellStyles styles;

    // The empty corner cell sits above the row labels, followed by the ten column labels of the
    // second position.
    std::string header = greyCell(styles, "");
    for (int b = 0; b < 10; ++b) header += greyCell(styles, std::string(secondName) + std::to_string(b));
    std::string rows = tableRow(header);
    for (int a = 0; a < 10; ++a) {
        std::string cells = greyCell(styles, std::string(firstName) + std::to_string(a));
        for (int count : counts[static_cast<std::size_t>(a)]) cells += countCell(styles, count, in.count());
        rows += tableRow(cells);
    }
    // The explanation spans the ten count columns, so the last row is as wide as the others.
    rows += tableRow(htmlCell(styles, "说明：") +
                     htmlCell(styles, kExplanation, {.background = "", .colour = "", .colspan = 10}));

    std::string caption = std::string(firstName) + "与" + std::string(secondName) + "号码生克统计图表<br>";
    return {caption + rangeSuffix(in), withStyleSheet(styles, rows)};
}

}  // namespace cf::analysis
