// The value tables 12 常用数据统计 and 13 号码和值统计.

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "analysis/stat_page_tables.h"
#include "core/number/code.h"
#include "core/number/indicator.h"
#include "core/number/matching.h"

namespace cf::analysis {

namespace {

using number::IndicatorId;

struct Column {
    std::string_view header;
    IndicatorId id;
};

// Copies the headers out of the columns, so ValueTable receives them in column order.
template <std::size_t N>
constexpr std::array<std::string_view, N> headersOf(const std::array<Column, N>& columns) {
    std::array<std::string_view, N> headers{};
    for (std::size_t c = 0; c < N; ++c) headers[c] = columns[c].header;
    return headers;
}

// The order here is the page's column order. commonDataPage reads the id of column c to fill value
// c, which keeps headers and values matched.
constexpr std::array<Column, 20> kCommonColumns{{
    {"奇数<br>个数", IndicatorId::OddCount},
    {"大数<br>个数", IndicatorId::BigCount},
    {"质数<br>个数", IndicatorId::PrimeCount},
    {"跨度值", IndicatorId::Span},
    {"码距值", IndicatorId::Distance},
    {"遗传值", IndicatorId::Inheritance},
    {"平均值", IndicatorId::Average},
    {"余数值", IndicatorId::Remainder},
    {"合值", IndicatorId::SumTail},
    {"AC值", IndicatorId::Ac},
    {"最小数", IndicatorId::Smallest},
    {"中间数", IndicatorId::MiddleDigit},
    {"最大数", IndicatorId::Largest},
    {"遗漏<br>总值", IndicatorId::MissTotal},
    {"和奇数", IndicatorId::OddSum},
    {"和偶数", IndicatorId::EvenSum},
    {"百减十", IndicatorId::HundredsMinusTens},
    {"十减个", IndicatorId::TensMinusOnes},
    {"百减个", IndicatorId::HundredsMinusOnes},
    {"合值<br>跨度", IndicatorId::SumTailSpan},
}};

// Every sum column is read directly from the indicator table.
constexpr std::array<Column, 17> kSumColumns{{
    {"和值", IndicatorId::Sum},
    {"积尾和", IndicatorId::ProductTailSum},
    {"位积和", IndicatorId::WeightedSum},
    {"反位积和", IndicatorId::ReverseWeightedSum},
    {"平均位积和", IndicatorId::AverageWeightedSum},
    {"百加十", IndicatorId::HundredsPlusTens},
    {"十加个", IndicatorId::TensPlusOnes},
    {"百加个", IndicatorId::HundredsPlusOnes},
    {"奇码和", IndicatorId::OddDigitSum},
    {"偶码和", IndicatorId::EvenDigitSum},
    {"大码和", IndicatorId::BigDigitSum},
    {"小码和", IndicatorId::SmallDigitSum},
    {"除3余数和", IndicatorId::Mod3Sum},
    {"除4余数和", IndicatorId::Mod4Sum},
    {"除5余数和", IndicatorId::Mod5Sum},
    {"除6余数和", IndicatorId::Mod6Sum},
    {"除7余数和", IndicatorId::Mod7Sum},
}};

// The loaded draws walked once in order, keeping where each digit last
// occurred, so the misses of every range draw are lookups.
class DigitMisses {
public:
    // last_ holds, for each digit, the index of the newest loaded draw seen to hold it; it is -1
    // until one does.
    explicit DigitMisses(std::span<const LotInfo> all) : all_(all) { last_.fill(-1); }

    // Of the draw at `index` (ascending from call to call): for each position's
    // digit, the loaded draws before it, newest first, passed before one that
    // holds the digit (all of them when none does); the sum of the three.
    int total(int index) {
        // Draws before index are recorded only once, because seen_ never moves back. Index must
        // therefore not fall between calls, and the draw at index is not yet recorded when its
        // misses are taken.
        for (; seen_ < index; ++seen_)
            for (char c : std::string_view(all_[static_cast<std::size_t>(seen_)].result).substr(0, 3))
                if (c >= '0' && c <= '9') last_[static_cast<std::size_t>(c - '0')] = seen_;
        const auto d = number::Digits::of(number::codeNumber(all_[static_cast<std::size_t>(index)].result));
        return miss(index, d.h) + miss(index, d.t) + miss(index, d.u);
    }

private:
    // For index 10 with the digit last seen at 7, the miss is 2 (draws 9 and 8). A digit never
    // seen gives index itself, counting every earlier draw.
    int miss(int index, int digit) const { return index - 1 - last_[static_cast<std::size_t>(digit)]; }

    std::span<const LotInfo> all_;
    std::array<int, 10> last_{};
    int seen_ = 0;
};

// The values that read the previous loaded draw or the history.
struct HistoryValues {
    int inheritance = 0;
    int missTotal = 0;
    int sumTailSpan = 0;
};

HistoryValues historyValues(const StatPageInput& in, int index, DigitMisses& misses) {
    HistoryValues v;
    // index is a position in the loaded draws, not in the range. The miss total is taken before
    // the early return, so the first loaded draw gets one too.
    v.missTotal = misses.total(index);
    // The first loaded draw has no previous draw, so inheritance and sumTailSpan stay 0.
    if (index == 0) return v;
    const std::string_view result = in.all[static_cast<std::size_t>(index)].result;
    const std::string_view previous = in.all[static_cast<std::size_t>(index - 1)].result;
    // Only the first three characters of each result are compared.
    v.inheritance = number::countDigitsIn(result.substr(0, 3), previous.substr(0, 3));
    const int previousNumber = number::codeNumber(previous);
    // When the previous result has no code, the span stays 0.
    if (previousNumber >= 0) {
        const int tail = number::Digits::of(number::codeNumber(result)).sum() % 10;
        const int previousTail = number::Digits::of(previousNumber).sum() % 10;
        // Tails are sums mod 10: sums 17 and 9 give tails 7 and 9, a span of 2.
        v.sumTailSpan = tail > previousTail ? tail - previousTail : previousTail - tail;
    }
    return v;
}

int commonValue(IndicatorId id, int code, const HistoryValues& history) {
    const int sum = number::Digits::of(code).sum();
    switch (id) {
    case IndicatorId::Inheritance: return history.inheritance;
    case IndicatorId::MissTotal: return history.missTotal;
    case IndicatorId::SumTailSpan: return history.sumTailSpan;
    // A sum shows only in the column matching its parity. The other column is hidden for that row
    // and left out of its sum, although the average still divides by every row.
    case IndicatorId::OddSum: return sum % 2 == 1 ? sum : ValueTable::kHidden;
    case IndicatorId::EvenSum: return sum % 2 == 0 ? sum : ValueTable::kHidden;
    // Every other column is read from the indicator table.
    default: return number::indicatorTable().value(id, code);
    }
}

// Header, one row per range draw, header, averages. `fillRow(k, code,
// values)` writes the values of the k-th range draw, whose result is a code.
template <std::size_t N, typename FillRow>
std::string valueRows(const StatPageInput& in, const std::array<Column, N>& columns, FillRow fillRow) {
    const auto headers = headersOf(columns);
    ValueTable table(headers, in.count());
    std::array<int, N> values{};
    for (int k = 0; k < in.count(); ++k) {
        const int code = number::codeNumber(in.draw(k).result);
        // The values are reset for each row, so a result without a code still adds a row, with
        // every value hidden.
        values.fill(ValueTable::kHidden);
        if (code >= 0) fillRow(k, code, values);
        table.addRow(in.draw(k), values);
    }
    // The averages divide by the number of range draws.
    return std::move(table).text(in.count());
}

}  // namespace

StatPage commonDataPage(const StatPageInput& in) {
    DigitMisses misses(in.all);
    auto fillRow = [&](int k, int code, std::span<int> values) {
        // in.range[k] maps the range row to its loaded draw, which gives the index that
        // DigitMisses needs ascending from call to call.
        const HistoryValues history = historyValues(in, in.range[static_cast<std::size_t>(k)], misses);
        for (std::size_t c = 0; c < values.size(); ++c) values[c] = commonValue(kCommonColumns[c].id, code, history);
    };
    return {"常用数据统计图表<br>", valueRows(in, kCommonColumns, fillRow)};
}

StatPage sumDataPage(const StatPageInput& in) {
    // The row number is unused, because every sum value depends only on the code.
    auto fillRow = [](int, int code, std::span<int> values) {
        for (std::size_t c = 0; c < values.size(); ++c)
            values[c] = number::indicatorTable().value(kSumColumns[c].id, code);
    };
    return {"号码和值统计图表<br>", valueRows(in, kSumColumns, fillRow)};
}

}  // namespace cf::analysis
