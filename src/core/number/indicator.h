#pragma once
// The numeric indicators of a code, looked up by their display names
// ("和数值", "跨度值", ...). Hot loops resolve a name once with findIndicator()
// and then read indicatorValue(), indicatorTable() or indicatorColumn().

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/number/code.h"
#include "core/number/indicator_context.h"

namespace cf::number {

// In catalogue order.
enum class IndicatorId : std::uint8_t {
    Sum,                 // 和数值
    Span,                // 跨度值
    Distance,            // 码距值
    Inheritance,         // 遗传值 (reference result)
    Average,             // 平均值
    Remainder,           // 余数值
    SumTail,             // 合值
    Ac,                  // AC值
    Smallest,            // 最小数
    MiddleDigit,         // 中间数
    Largest,             // 最大数
    Hundreds,            // 百位数
    Tens,                // 十位数
    Ones,                // 个位数
    OddSum,              // 和奇数
    EvenSum,             // 和偶数
    HundredsPlusTens,    // 百加十
    HundredsPlusOnes,    // 百加个
    TensPlusOnes,        // 十加个
    HundredsMinusTens,   // 百减十
    HundredsMinusOnes,   // 百减个
    TensMinusOnes,       // 十减个
    OddDigitSum,         // 奇码和
    EvenDigitSum,        // 偶码和
    BigDigitSum,         // 大码和
    SmallDigitSum,       // 小码和
    PrimeDigitSum,       // 质码和
    CompositeDigitSum,   // 合码和
    MissTotal,           // 遗漏总值 (history)
    GapSum,              // 间距和
    WeightedSum,         // 位积和
    ReverseWeightedSum,  // 反位积和
    Mod3Sum,             // 除3余数和
    Mod4Sum,             // 除4余数和
    Mod5Sum,             // 除5余数和
    Mod6Sum,             // 除6余数和
    Mod7Sum,             // 除7余数和
    AverageWeightedSum,  // 平均位积和
    HundredsTensStep,    // 百十间距
    TensOnesStep,        // 十个间距
    HundredsOnesStep,    // 百个间距
    SumTailSpan,         // 合值跨度 (reference result)
    OddCount,            // 奇数个数
    EvenCount,           // 偶数个数
    BigCount,            // 大数个数
    SmallCount,          // 小数个数
    Route0Count,         // 0路个数
    Route1Count,         // 1路个数
    Route2Count,         // 2路个数
    HighCount,           // 大号个数
    MidCount,            // 中号个数
    LowCount,            // 小号个数
    PrimeCount,          // 质数个数
    CompositeCount,      // 合数个数
    ProductTailSum,      // 积尾和
    BigOddCount,         // 大奇个数
    SmallOddCount,       // 小奇个数
    BigEvenCount,        // 大偶个数
    SmallEvenCount,      // 小偶个数
    Number,              // 号码值
    HundredsTens,        // 百十
    HundredsOnes,        // 百个
    TensOnes,            // 十个
};

inline constexpr int kIndicatorCount = static_cast<int>(IndicatorId::TensOnes) + 1;

// Exact name match; nullopt for a name that is not a numeric indicator.
std::optional<IndicatorId> findIndicator(std::string_view name);
std::string_view indicatorName(IndicatorId id);
// Every indicator name in catalogue order.
std::vector<std::string_view> indicatorNames();

// False for the three that read the context: 遗传值, 遗漏总值, 合值跨度.
bool isCodeOnly(IndicatorId id);
// The names ending in 个数: they count over every character of any text.
bool isCounting(IndicatorId id);

// The value of an indicator for a code; -1 for an empty code, and for a text whose
// first three characters are not digits (except the counting indicators).
int indicatorValue(IndicatorId id, std::string_view code, const IndicatorContext& ctx = emptyContext());
// The same by name; -1 when the name is not a numeric indicator.
int IndicatorValue(std::string_view name, std::string_view code, const IndicatorContext& ctx = emptyContext());

// The values the selection lists offer for an indicator, as decimal texts; nullopt
// when they come from the code-count table (号码值, 百十, 百个, 十个).
std::optional<std::vector<std::string>> offeredValues(IndicatorId id);

// Every code-only indicator of the 1000 codes, computed once.
class IndicatorTable {
public:
    IndicatorTable();
    // Precondition: isCodeOnly(id) and 0 <= codeNumber < 1000 (other rows hold -1).
    int value(IndicatorId id, int codeNumber) const {
        return values_[static_cast<std::size_t>(id)][static_cast<std::size_t>(codeNumber)];
    }

private:
    std::array<std::array<std::int16_t, kCodeCount>, kIndicatorCount> values_{};
};

// The shared table, built on first use.
const IndicatorTable& indicatorTable();

// One indicator for the 1000 codes under one context, indexed by code number; the
// history is walked once per column, not once per code.
using IndicatorColumn = std::array<int, kCodeCount>;
IndicatorColumn indicatorColumn(IndicatorId id, const IndicatorContext& ctx);

}  // namespace cf::number
