#pragma once
// The fixed choices of the query statistics window: the item trees of the
// miss and follow tabs, the common query's item list, and the digit classes,
// relations and banker digits of its conditions.

#include <span>
#include <string_view>

namespace cf::analysis {

struct StatsLeaf {
    int id = 0;                 // the item identifier (101, 102, ...)
    std::string_view item;      // the item name for the value operations ("百位单码")
    std::string_view text;      // the leaf's text ("单选百位遗漏", "和数值跟随", ...)
};

struct StatsGroup {
    std::string_view text;      // "常规号码遗漏统计", ...; groups carry no identifier
    std::span<const StatsLeaf> leaves;
};

enum class StatsTree { Miss, Follow };

// The eight groups of the miss tree or the six of the follow tree, in order.
std::span<const StatsGroup> statsTree(StatsTree tree);

// The leaf of an identifier in that tree; nullptr when it has none.
const StatsLeaf* findStatsLeaf(StatsTree tree, int id);

// cbxCommItem in its order, the three differences listed twice as the list has them.
std::span<const std::string_view> commonItems();

// cbxFixHun / cbxFixTen / cbxFixOne: "*", "0" .. "9", "奇数" .. "小号".
std::span<const std::string_view> digitClassChoices();
// Whether `digit` (0 to 9) belongs to the choice; "*" holds every digit, an
// unknown text none.
bool inDigitChoice(std::string_view choice, int digit);

// cbxOperA / cbxOperB / cbxOperC.
enum class DigitRelation { Any, Equal, Greater, Less };
inline constexpr std::string_view kRelationChoices[] = {"空", "=", ">", "<"};
// "空" and unknown texts give Any.
DigitRelation relationOf(std::string_view choice);
bool relationHolds(DigitRelation relation, int digit, int nextDigit);

// cbxDanA / cbxDanB / cbxDanC: "*" or "0" .. "9".
std::span<const std::string_view> bankerChoices();

}  // namespace cf::analysis
