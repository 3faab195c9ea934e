/*
 * Tallies the bets whose serial numbers fall in a range: how often each digit appears at each of
 * the three positions, how many bets have each shape, how many bets were taken and what they cost.
 * analyzeBets clamps the range to the list. It passes each bet to the two helpers, which add into
 * the same ResultAnalysis.
 */
#include "tools/result_analysis.h"

#include <algorithm>

#include "core/bets/chip_in.h"
#include "core/number/code.h"

namespace cf::tools {

namespace {

void countDigits(std::string_view bet, ResultAnalysis& analysis) {
    for (size_t position = 0; position < 3 && position < bet.size(); ++position) {
        // The subtraction is unsigned, so a character below '0' wraps to a huge value. The single
        // test `digit <= 9` therefore rejects characters on both sides of the digit range; for
        // example, a space gives 32 - 48, which wraps and is skipped.
        const unsigned digit = static_cast<unsigned char>(bet[position]) - unsigned{'0'};
        if (digit <= 9) ++analysis.digits[position][digit];
    }
}

void countShape(std::string_view bet, ResultAnalysis& analysis) {
    // Only the first matching test counts, so a bet adds to at most one shape.
    if (number::IsGroup6(bet)) ++analysis.group6;
    else if (number::IsGroup3(bet)) ++analysis.group3;
    else if (number::IsLeopard(bet)) ++analysis.leopard;
}

}  // namespace

ResultAnalysis analyzeBets(const bets::CodeList& bets, std::optional<SerialRange> range) {
    const int size = static_cast<int>(bets.size());
    // Clamping keeps the indices inside the list: range {0, 500} on 10 bets gives serials 1..10,
    // and range {5, 3} leaves first above last, so the loop never runs and count stays 0.
    const int first = range ? std::max(range->first, 1) : 1;
    const int last = range ? std::min(range->last, size) : size;
    ResultAnalysis analysis;
    for (int serial = first; serial <= last; ++serial) {
        // Serial numbers start at 1 and indices start at 0, so serial 1 reads bets[0].
        const std::string& bet = bets[static_cast<size_t>(serial - 1)];
        countDigits(bet, analysis);
        countShape(bet, analysis);
        ++analysis.count;
    }
    analysis.amount = analysis.count * bets::kBetPrice;
    return analysis;
}

}  // namespace cf::tools
