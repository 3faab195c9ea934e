#pragma once
// Small code-matching helpers shared by the filters, the statistics and the
// trend charts. Codes are read from their first three characters where a
// position matters.

#include <string>
#include <string_view>
#include <vector>

#include "core/number/indicator_context.h"

namespace cf::number {

// The items of a comma-separated list, empty items kept.
std::vector<std::string_view> splitList(std::string_view list);
// `value` equals one whole item of the comma-separated `list`.
bool inList(std::string_view value, std::string_view list);

// Positions (over the shorter text) where the pattern has '*' or the code's character.
int positionalPatternCount(std::string_view code, std::string_view pattern);
// `pattern` is "g1,g2,g3", group k for position k; adds per position the characters
// of its group that are '*' or equal to the code's digit (a repeated digit counts twice).
int groupedPatternCount(std::string_view code, std::string_view pattern);
// Every pattern character is '*' or equals the code's character at its position.
bool matchesPositionalWildcard(std::string_view code, std::string_view pattern);
// Some character of `a` occurs in `b`.
bool sharesAnyDigit(std::string_view a, std::string_view b);
// Every character of `pattern` is '*' or occurs somewhere in `code`.
bool containsAllDigits(std::string_view code, std::string_view pattern);

// The box test of "组选二码" for one item "xy": x occurs in the code and y among its
// two other positions; '*' stands for any digit.
bool matchesBoxPair(std::string_view code, std::string_view item);
// True when an item of the comma-separated list matches by `mode`: "0" positions 1-2,
// "1" positions 2-3, "2" positions 1 and 3, "S" any two consecutive positions,
// anything else the box test.
bool matchesTwoDigitItems(std::string_view code, std::string_view items, std::string_view mode);

// How many characters of `text` occur in `set`, each character counted.
int countDigitsIn(std::string_view text, std::string_view set);
// How many distinct characters of `text` occur in `set`.
int countDistinctDigitsIn(std::string_view text, std::string_view set);

// 1 when the indicator is odd / greater than 4, else 0; -1 when it has no value.
int indicatorParity(std::string_view name, std::string_view code, const IndicatorContext& ctx = emptyContext());
int indicatorSize(std::string_view name, std::string_view code, const IndicatorContext& ctx = emptyContext());

// Position (1-3) of the digit that is "最大数", "中间数" or "最小数". A 豹子 gives 1, 2, 3;
// the middle of a 组三 is the second position holding that value, so the three names
// always get different positions. -1 for another name or a text that is not a code.
int extremePosition(std::string_view name, std::string_view code);

// Mask of "Y"/"n" letters, one per position: from the first "Y", that digit plus every
// later digit whose letter is not "n", mod 10 after each addition ("YYY" gives 合值).
// 0 when the mask has no "Y" or the text is not a code.
int maskSum(std::string_view code, std::string_view mask);
// Mask "LR/..." or "RL/..." ("RL/" reverses mask and code first): from the first "Y",
// that digit minus every later digit whose letter is not "n", signed.
// 0 when the mask has no "Y" or the text is not a code.
int maskDifference(std::string_view code, std::string_view mask);
// The decimal text of maskDifference is an item of the comma-separated `list`.
bool maskDifferenceInList(std::string_view code, std::string_view mask, std::string_view list);

// With f(a, b) = (a + b) mod 10 for mode "H" and |a - b| otherwise:
// f(h, t) followed by f(t, u) ("" for a text that is not a code) ...
std::string twoDigitForm(std::string_view code, std::string_view mode);
// ... and f applied to those two numbers.
std::string oneDigitForm(std::string_view code, std::string_view mode);

// Index 0 tests 豹子, 1 组三, 2 组六; any other index is false.
bool hasShape(std::string_view code, int index);

}  // namespace cf::number
