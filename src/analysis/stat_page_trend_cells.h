#pragma once
// The cells the trend pages (11, 15, 16, 17) share: the value groups with
// their miss counters, the two kinds of hit cell, and the label, result and
// number cells.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/stat_page_rules.h"

namespace cf::analysis::trend {

// The first three digits of a result; -1 where a character is no digit.
std::array<int, 3> resultDigits(std::string_view result);
// The bit of a value for a hit mask; none for -1.
constexpr unsigned valueBit(int value) { return value >= 0 ? 1u << value : 0u; }
// Bit d set for each digit d of the whole result.
unsigned digitMask(std::string_view result);

// What a hit cell of a group shows: the value in white bold on a background
// colour, or the value's picture from a folder under "Stat_Pic/".
enum class HitKind { Colour, Picture };

// A run of value columns (the digits 0-9, or the three routes) with their
// miss counters. A page repeats the same few cells thousands of times, so
// each distinct cell is written once and then copied.
class ValueGroup {
public:
    // `looks`: the colours or picture folders the group's hit cells take;
    // `styles`: the page's, which outlive the group.
    ValueGroup(CellStyles& styles, int values, std::string_view counterBackground, HitKind kind,
               std::vector<std::string_view> looks);

    int values() const { return values_; }
    // The counter a column shows in the first row when it is not hit.
    void setStart(int value, int counter) { counters_.setStart(value, counter); }

    // One cell per value: a value whose bit is in `hits` as its hit cell in
    // looks[lookOf(value)], any other as its counter.
    template <class LookOf>
    void append(std::string& row, unsigned hits, LookOf&& lookOf) {
        for (int v = 0; v < values_; ++v) {
            const bool hit = (hits & valueBit(v)) != 0;
            row += hit ? cachedHit(v, lookOf(v)) : cachedCounter(counters_.value(v));
            counters_.step(v, hit);
        }
    }

private:
    const std::string& cachedHit(int value, int look);
    const std::string& cachedCounter(int counter);

    CellStyles& styles_;
    MissCounters counters_;
    int values_;
    std::string_view background_;
    HitKind kind_;
    std::vector<std::string_view> looks_;
    std::vector<std::string> hitCells_;      // by look × values + value
    std::vector<std::string> counterCells_;  // by counter, up to a bound
    std::string lastCounter_;                // a counter beyond the bound
};

// How a present digit of the 0-9 group of pages 11 and 15 is shown; the
// group's looks follow this order.
enum class WholeHit { Leopard, PairRun, Pair, OtherRun, Other };
// `run`: IsRun of the digit, or the result is 三连.
WholeHit wholeHit(std::string_view result, int digit, bool run);

// The issue cell: bold, unbroken, 53 wide.
std::string issueCell(CellStyles& styles, std::string_view label);
// The result cell: bold, 30 wide, in an optional colour.
std::string resultCell(CellStyles& styles, std::string_view result, std::string_view colour = {});
// The trial number; "－" when there is none.
std::string trialCell(CellStyles& styles, std::string_view tryCode);
// A value cell of the standard size.
std::string valueCell(CellStyles& styles, std::string_view text, std::string_view colour, bool bold = false);

// 和值 in blue bold, 奇数个数 ":" 偶数个数 in red, 大数个数 ":" 小数个数 in blue.
void appendSumAndRatios(CellStyles& styles, std::string& row, std::string_view result);
// 重号: the positions of the result whose digit occurs in the previous
// result; 0 when there is none.
int repeatCount(std::string_view result, const std::string* previous);

}  // namespace cf::analysis::trend
