#pragma once
// What the value filter dialogs offer and add: their item lists, the
// differences 振幅过滤 offers, the 比例过滤 items with their descriptions,
// and the lines "全部=>>" adds (each "D|" with the value a past result had).
// A value of -1 means the item has none for that result (no draw before
// it, for one); such items give no line, since a line on -1 would match
// every code that lacks the value too.

#include <string>
#include <string_view>
#include <vector>

#include "app/filter_dialogs/issue_draws.h"
#include "core/number/indicator_context.h"

namespace cf::app {

// The items of 单值排除, 个数过滤, 振幅过滤 and 余数过滤, in list order.
const std::vector<std::string_view>& itemDelItems();
const std::vector<std::string_view>& countItems();
const std::vector<std::string_view>& swingItems();
const std::vector<std::string_view>& modItems();

// The differences 振幅过滤 offers for an item, ascending; none for an item
// it does not know.
std::vector<std::string> swingValues(std::string_view item);

// The divisors 余数过滤 offers, and the remainders of one.
inline constexpr int kFirstDivisor = 3;
inline constexpr int kLastDivisor = 9;
std::vector<std::string> remainderTexts(int divisor);

// "全部=>>" of 单值排除: every item's value of `code` at the chosen issue
// (`atIssue`, see contextAtIssue).
std::vector<std::string> itemDelAllLines(std::string_view code, const number::IndicatorContext& atIssue);
// Of 个数过滤: every item's value of the reference result.
std::vector<std::string> countAllLines(const number::IndicatorContext& ctx);
// Of 振幅过滤: every item's value of the reference result minus that of the
// draw before it.
std::vector<std::string> swingAllLines(const number::IndicatorContext& ctx);
// Of 余数过滤: for every divisor, every item's value of the reference result
// mod the divisor.
std::vector<std::string> modAllLines(const number::IndicatorContext& ctx);

// 比例过滤: the items with the key a line stores, and the ratios offered.
struct ScaleItem {
    std::string_view key;
    std::string_view name;
};
const std::vector<ScaleItem>& scaleItems();
const std::vector<std::string_view>& scaleRatios();
// The three digit sets of the key described, lines split by CR LF; the
// history sets are those of the selected issue. "" for an unknown key.
std::string scaleCaption(std::string_view key, const number::IndicatorContext& ctx);

}  // namespace cf::app
