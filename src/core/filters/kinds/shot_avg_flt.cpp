/*
 * Judges codes by their average hits over a list of media texts against a range read from the
 * first line. The rounded average never falls as the sum grows, so ParseSettings finds the passing
 * run of sums once by binary search. CountFailures then compares only the sum, while DebugCheck
 * and averageHits still compute the rounded average. ParseSettings must run before judging, since
 * it fills media_ and passingSums_.
 */
#include "core/filters/kinds/shot_avg_flt.h"

#include "core/filters/kinds/media_text.h"

namespace cf::filters {

namespace {

bool readRange(std::string_view line, std::int64_t& min, std::int64_t& max) {
    const auto dash = line.find('-');
    const auto low = readTenThousandths(line.substr(0, dash));
    // The upper bound is read from at most 1000 characters after the dash.
    const auto high = readTenThousandths(line.substr(dash + 1, 1000));
    if (!low || !high) return false;
    min = *low;
    max = *high;
    return true;
}

}  // namespace

TShotAvgFlt::TShotAvgFlt() : MediaFilter("平均命中") {}

bool TShotAvgFlt::ParseSettings(const FilterContext&) {
    // Cleared first, so a failed or repeated parse keeps no earlier media or range.
    media_.clear();
    AvgMin = 0;
    AvgMax = 0;
    if (!ParseHeader()) return false;
    // A first line with "-" is the range; without one it is a media text.
    if (Lines.front().find('-') != std::string::npos) {
        if (!readRange(Lines.front(), AvgMin, AvgMax)) return unreadable(Lines.front());
        // The range line is dropped so each remaining line is a media. Without a range line both
        // bounds stay 0, and only a rounded average of exactly 0 passes.
        Lines.erase(Lines.begin());
    }
    std::int64_t mostHits = 0;  // no text hits a media more often than it has characters
    for (const auto& line : Lines) {
        media_.emplace_back(line);
        mostHits += static_cast<std::int64_t>(line.size());
    }
    findPassingSums(mostHits);
    return !media_.empty();
}

// The average grows with the sum, so the sums that pass are the run between
// the first reaching the minimum and the last not beyond the maximum.
void TShotAvgFlt::findPassingSums(std::int64_t mostHits) {
    // Returns the lowest sum in 0..mostHits+1 for which reached holds, given that reached stays
    // true once it is true. It returns mostHits+1 when no sum up to mostHits reaches.
    const auto firstSum = [mostHits](auto reached) {
        std::int64_t low = 0;
        std::int64_t high = mostHits + 1;
        while (low < high) {
            // Written as low plus half the gap so the midpoint never overflows low + high.
            const std::int64_t middle = low + (high - low) / 2;
            if (reached(middle)) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    };
    passingSums_.min = firstSum([this](std::int64_t sum) { return averageOf(sum) >= AvgMin; });
    // One below the first sum whose average exceeds the maximum. With two media and the range
    // 0.35-0.85, the sums 0, 1 and 2 average 0, 5000 and 10000. That gives min 1 and max 2 - 1 =
    // 1, so only a sum of 1 passes.
    passingSums_.max = firstSum([this](std::int64_t sum) { return averageOf(sum) > AvgMax; }) - 1;
}

std::int64_t TShotAvgFlt::averageOf(std::int64_t sum) const {
    if (media_.empty()) return 0;
    const auto count = static_cast<std::int64_t>(media_.size());
    // Rounds to ten-thousandths, then to hundredths, then scales back. One hit over three media
    // gives 3333, then 33, then 3300.
    return divideHalfEven(divideHalfEven(sum * 10000, count), 100) * 100;
}

std::int64_t TShotAvgFlt::sumOfHits(std::string_view code) const {
    const number::MediaCode c(code);
    std::int64_t sum = 0;
    for (const auto& m : media_) sum += m.of(c);
    return sum;
}

std::int64_t TShotAvgFlt::averageHits(std::string_view code) const {
    return averageOf(sumOfHits(code));
}

int TShotAvgFlt::CountFailures(std::string_view code) const {
    if (media_.empty()) return 0;
    const std::int64_t sum = sumOfHits(code);
    // Comparing the sum is equivalent to comparing the rounded average, because the passing sums
    // are one contiguous run.
    return sum < passingSums_.min || sum > passingSums_.max ? 1 : 0;
}

void TShotAvgFlt::DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const {
    if (media_.empty()) return;
    const std::int64_t average = averageHits(code);
    result.add("媒体数据（略）:" + tenThousandthsText(AvgMin) + "-" + tenThousandthsText(AvgMax),
               tenThousandthsText(average), fails(average) ? kJudgeFail : kJudgePass, showAll);
}

}  // namespace cf::filters
