/*
 * Builds the cells that the trend pages share. A ValueGroup writes one row's cells for a run of
 * value columns: each column hit by the row gets a hit cell in the look its value picks, every
 * other column gets its MissCounters value, and each counter steps after its cell is written. Hit
 * and counter cells are built once through hitCell and counterCell and then copied from a cache,
 * so each distinct cell adds its styles to the page's CellStyles only once. The digit helpers turn
 * a result text into three position digits and a bit mask, and the groups take that mask as their
 * hits.
 */
#include "analysis/stat_page_trend_cells.h"

#include <utility>

#include "core/number/indicator.h"

namespace cf::analysis::trend {

namespace {

// The standard size of value and hit cells; the issue and result cells keep this height but set
// their own widths.
constexpr int kWidth = 20;
constexpr int kHeight = 12;
constexpr std::string_view kRed = "#FF0000";
constexpr std::string_view kBlue = "#0000FF";

int indicator(number::IndicatorId id, std::string_view result) { return number::indicatorValue(id, result); }

// Writes a count out of the three positions against the rest, e.g. 2 gives "2:1".
std::string ratio(int count) { return std::to_string(count) + ":" + std::to_string(3 - count); }

// A Colour cell is the value's text on the look as background; a Picture cell is a 12×12 image at
// Stat_Pic/<look>/<value>.jpg, e.g. look "Red" and value 7 give Stat_Pic/Red/7.jpg, not bold.
std::string hitCell(CellStyles& styles, HitKind kind, int value, std::string_view look) {
    if (kind == HitKind::Colour)
        return htmlCell(styles, std::to_string(value), {look, "#FFFFFF", true, kWidth, kHeight});
    const std::string picture = "<img border=\"0\" width=\"12\" height=\"12\" src=\"Stat_Pic/" + std::string(look) +
                                "/" + std::to_string(value) + ".jpg\">";
    return htmlCell(styles, picture, {{}, {}, false, kWidth, kHeight});
}

}  // namespace

std::array<int, 3> resultDigits(std::string_view result) {
    // The -1 preset covers a result shorter than three characters, and characters past the third
    // are never read.
    std::array<int, 3> digits{-1, -1, -1};
    for (std::size_t p = 0; p < digits.size() && p < result.size(); ++p)
        if (result[p] >= '0' && result[p] <= '9') digits[p] = result[p] - '0';
    return digits;
}

unsigned digitMask(std::string_view result) {
    unsigned mask = 0;
    // Repeated digits set the same bit, so "112" gives bits 1 and 2, mask 6; a -1 position adds
    // nothing.
    for (int digit : resultDigits(result)) mask |= valueBit(digit);
    return mask;
}

ValueGroup::ValueGroup(CellStyles& styles, int values, std::string_view counterBackground, HitKind kind,
                       std::vector<std::string_view> looks)
    : styles_(styles),
      counters_(values),
      values_(values),
      background_(counterBackground),
      kind_(kind),
      looks_(std::move(looks)),
      hitCells_(looks_.size() * static_cast<std::size_t>(values)) {}

const std::string& ValueGroup::cachedHit(int value, int look) {
    // The slot is look × values + value, e.g. look 1, value 4 in a ten-value group gives 14; an
    // empty slot means not built yet.
    std::string& cell = hitCells_[static_cast<std::size_t>(look * values_ + value)];
    if (cell.empty()) cell = hitCell(styles_, kind_, value, looks_[static_cast<std::size_t>(look)]);
    return cell;
}

const std::string& ValueGroup::cachedCounter(int counter) {
    // Counters below the bound are cached on first use, and the vector grows to counter + 1.
    // Larger ones are rebuilt into lastCounter_, whose reference holds only until the next call,
    // which append respects by copying it at once.
    constexpr int kCachedCounters = 1000;  // long misses are rare; they are written each time
    if (counter >= kCachedCounters) return lastCounter_ = counterCell(styles_, counter, background_);
    if (counter >= static_cast<int>(counterCells_.size())) counterCells_.resize(static_cast<std::size_t>(counter) + 1);
    std::string& cell = counterCells_[static_cast<std::size_t>(counter)];
    if (cell.empty()) cell = counterCell(styles_, counter, background_);
    return cell;
}

WholeHit wholeHit(std::string_view result, int digit, bool run) {
    // Leopard is checked first, so a result whose digits are all the same takes it whatever `run`
    // says.
    if (isLeopard(result)) return WholeHit::Leopard;
    if (pairDigit(result) == digit) return run ? WholeHit::PairRun : WholeHit::Pair;
    return run ? WholeHit::OtherRun : WholeHit::Other;
}

std::string issueCell(CellStyles& styles, std::string_view label) {
    return htmlCell(styles, label, {{}, {}, true, 53, kHeight, true});
}

std::string resultCell(CellStyles& styles, std::string_view result, std::string_view colour) {
    return htmlCell(styles, result, {{}, colour, true, 30, kHeight});
}

std::string trialCell(CellStyles& styles, std::string_view tryCode) {
    return valueCell(styles, tryCode.empty() ? std::string_view("－") : tryCode, {});
}

std::string valueCell(CellStyles& styles, std::string_view text, std::string_view colour, bool bold) {
    return htmlCell(styles, text, {{}, colour, bold, kWidth, kHeight});
}

void appendSumAndRatios(CellStyles& styles, std::string& row, std::string_view result) {
    row += valueCell(styles, std::to_string(indicator(number::IndicatorId::Sum, result)), kBlue, true);
    row += valueCell(styles, ratio(indicator(number::IndicatorId::OddCount, result)), kRed);
    row += valueCell(styles, ratio(indicator(number::IndicatorId::BigCount, result)), kBlue);
}

int repeatCount(std::string_view result, const std::string* previous) {
    // With no previous result the count is 0, as on the first row of a range.
    if (previous == nullptr) return 0;
    const unsigned before = digitMask(*previous);
    int count = 0;
    // Positions are counted, not distinct digits: previous "123" and result "113" give 1, 1 and 3
    // all found, so 3.
    for (int digit : resultDigits(result)) count += (before & valueBit(digit)) != 0 ? 1 : 0;
    return count;
}

}  // namespace cf::analysis::trend
