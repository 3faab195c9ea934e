/*
 * Binds each numeric indicator to a formula and to the values its selection lists offer, through
 * one compile-time catalogue indexed by IndicatorId. Formulas of the three digits and digit-set
 * counts need only the code, so they are evaluated once for all 1000 code numbers into the
 * IndicatorTable built on first use. Formulas that read the IndicatorContext run on every call.
 * indicatorValue routes a code text to the counting, context or table path, and indicatorColumn
 * fills a whole column for one context, with 遗漏总值 taking a shortcut of ten miss walks.
 */
#include "core/number/indicator.h"

#include <algorithm>
#include <unordered_map>
#include <variant>

#include "core/number/digit_class.h"
#include "core/number/matching.h"
#include "core/number/miss_total.h"

namespace cf::number {

namespace {

// How an indicator is computed: from the three digits, by counting the characters
// of the text that fall in a digit set, or from the code and the context.
using DigitsFormula = int (*)(Digits);
// Counting formula: the value is how many characters of the code text occur in `digits`, so it
// also applies to text that is not a three-digit code.
struct CountOf {
    std::string_view digits;
};
using ContextFormula = int (*)(std::string_view code, Digits, const IndicatorContext&);
using Formula = std::variant<DigitsFormula, CountOf, ContextFormula>;

// What the selection lists offer: from..to by step, optionally after a leading 0.
struct Offered {
    int from = 0;
    int to = -1;  // below `from`: the values come from the code-count table
    int step = 1;
    // Puts "0" before the from..to run; 大码和 uses it to offer 0 followed by 5..27.
    bool zeroFirst = false;
};
// Leaves zeroFirst false; only the 大码和 entry sets it, through a full initializer.
constexpr Offered range(int from, int to, int step = 1) { return {from, to, step}; }
// Default has `to` (-1) below `from` (0), which offeredValues treats as table-sourced.
constexpr Offered kFromCountTable{};

struct Entry {
    IndicatorId id;
    std::string_view name;
    Formula formula;
    Offered offered;
};

constexpr int absDiff(int a, int b) { return a > b ? a - b : b - a; }

// Round to nearest, halves to even (numerator >= 0, denominator > 0).
constexpr int roundHalfEven(int numerator, int denominator) {
    // Example: 13/3 has quotient 4 and twice 2, below 3, so 4; 3/2 has twice 2 equal to 2 with odd
    // quotient 1, so 2; 5/2 has twice equal with even quotient 2, so it stays 2.
    const int quotient = numerator / denominator;
    const int twice = 2 * (numerator % denominator);
    return quotient + (twice > denominator || (twice == denominator && quotient % 2 == 1));
}

// Adds each position's digit that belongs to the class, so a digit repeated in two positions is
// added twice.
constexpr int sumIn(Digits d, DigitClass c) {
    return (inClass(c, d.h) ? d.h : 0) + (inClass(c, d.t) ? d.t : 0) + (inClass(c, d.u) ? d.u : 0);
}

// Each digit is reduced mod K before summing; with K = 3, code 258 gives 2 + 2 + 2 = 6, the top of
// the 除3余数和 range.
template <int K>
constexpr int modSum(Digits d) {
    return d.h % K + d.t % K + d.u % K;
}

// Positions weighted 1, 2, 3 from the hundreds; 999 gives 9 + 18 + 27 = 54, the top offered value.
constexpr int weightedSum(Digits d) { return d.h + 2 * d.t + 3 * d.u; }
constexpr int reverseWeightedSum(Digits d) { return 3 * d.h + 2 * d.t + d.u; }

// The larger of the outer span (DigitGap from 0 to the hundreds digit plus from the ones digit to
// 9) and the wider of the two inner gaps.
constexpr int distance(Digits d) {
    const int outer = DigitGap(0, d.h) + DigitGap(d.u, 9);
    const int inner = std::max(DigitGap(d.h, d.t), DigitGap(d.t, d.u));
    return std::max(outer, inner);
}

// Counts distinct values among the three pairwise differences: 124 has differences 1, 2, 3 and
// gives 3; 111 has all 0 and gives 1.
constexpr int acValue(Digits d) {
    const int a = absDiff(d.h, d.t), b = absDiff(d.t, d.u), c = absDiff(d.h, d.u);
    return 1 + (b != a) + (c != a && c != b);
}

// Counts every character of the code text found in the reference, so a digit repeated in the code
// counts once per occurrence.
int inheritance(std::string_view code, Digits, const IndicatorContext& ctx) {
    return countDigitsIn(code, ctx.referenceResult);  // 0 for an empty reference
}

int sumTailSpan(std::string_view, Digits d, const IndicatorContext& ctx) {
    // codeNumber below 0 means the reference is not a code, giving -1. Example: code 123 (sum tail
    // 6) against reference 789 (sum 24, tail 4) gives 2.
    const int reference = codeNumber(ctx.referenceResult);
    return reference < 0 ? -1 : absDiff(d.sum() % 10, Digits::of(reference).sum() % 10);
}

// Uses the all-positions mask "YYY" at the selected issue; indicatorColumn does not call this and
// sums per-digit misses instead.
int missTotal(std::string_view code, Digits, const IndicatorContext& ctx) {
    return MissTotal("数字遗漏总值", ctx.selectedIssue, code, "YYY", ctx);
}

// Counting formula over the characters classDigits lists for the class.
constexpr CountOf countOf(DigitClass c) { return {classDigits(c)}; }

// Formulas and offered values of every indicator, in IndicatorId order.
constexpr std::array<Entry, kIndicatorCount> makeCatalogue() {
    using enum IndicatorId;
    using D = Digits;
    using C = DigitClass;
    // Row position must equal the IndicatorId, which the static_assert below enforces. 和奇数 and 和偶数
    // return 30, outside their offered ranges, when the sum has the other parity; the three step
    // indicators add 9 so a signed difference of -9..9 lands in 0..18.
    return {{
        {Sum, "和数值", +[](D d) { return d.sum(); }, range(0, 27)},
        {Span, "跨度值", +[](D d) { return d.max() - d.min(); }, range(0, 9)},
        {Distance, "码距值", &distance, range(2, 16)},
        {Inheritance, "遗传值", &inheritance, range(0, 3)},
        {Average, "平均值", +[](D d) { return roundHalfEven(d.sum(), 3); }, range(0, 9)},
        {Remainder, "余数值", +[](D d) { return d.number() % 3; }, range(0, 2)},
        {SumTail, "合值", +[](D d) { return d.sum() % 10; }, range(0, 9)},
        {Ac, "AC值", &acValue, range(1, 3)},
        {Smallest, "最小数", +[](D d) { return d.min(); }, range(0, 9)},
        {MiddleDigit, "中间数", +[](D d) { return d.middle(); }, range(0, 9)},
        {Largest, "最大数", +[](D d) { return d.max(); }, range(0, 9)},
        {Hundreds, "百位数", +[](D d) { return d.h; }, range(0, 9)},
        {Tens, "十位数", +[](D d) { return d.t; }, range(0, 9)},
        {Ones, "个位数", +[](D d) { return d.u; }, range(0, 9)},
        {OddSum, "和奇数", +[](D d) { return d.sum() % 2 == 1 ? d.sum() : 30; }, range(1, 27, 2)},
        {EvenSum, "和偶数", +[](D d) { return d.sum() % 2 == 0 ? d.sum() : 30; }, range(0, 26, 2)},
        {HundredsPlusTens, "百加十", +[](D d) { return d.h + d.t; }, range(0, 18)},
        {HundredsPlusOnes, "百加个", +[](D d) { return d.h + d.u; }, range(0, 18)},
        {TensPlusOnes, "十加个", +[](D d) { return d.t + d.u; }, range(0, 18)},
        {HundredsMinusTens, "百减十", +[](D d) { return absDiff(d.h, d.t); }, range(0, 9)},
        {HundredsMinusOnes, "百减个", +[](D d) { return absDiff(d.h, d.u); }, range(0, 9)},
        {TensMinusOnes, "十减个", +[](D d) { return absDiff(d.t, d.u); }, range(0, 9)},
        {OddDigitSum, "奇码和", +[](D d) { return sumIn(d, C::Odd); }, range(0, 27)},
        {EvenDigitSum, "偶码和", +[](D d) { return sumIn(d, C::Even); }, range(0, 24, 2)},
        {BigDigitSum, "大码和", +[](D d) { return sumIn(d, C::Big); }, {5, 27, 1, true}},
        {SmallDigitSum, "小码和", +[](D d) { return sumIn(d, C::Small); }, range(0, 12)},
        {PrimeDigitSum, "质码和", +[](D d) { return sumIn(d, C::Prime); }, range(0, 21)},
        {CompositeDigitSum, "合码和", +[](D d) { return sumIn(d, C::Composite); }, range(0, 27)},
        {MissTotal, "遗漏总值", &missTotal, range(0, 99)},
        {GapSum, "间距和", +[](D d) { return absDiff(d.t, d.u) + absDiff(d.h, d.u) + absDiff(d.h, d.t); },
         range(0, 18, 2)},
        {WeightedSum, "位积和", &weightedSum, range(0, 54)},
        {ReverseWeightedSum, "反位积和", &reverseWeightedSum, range(0, 54)},
        {Mod3Sum, "除3余数和", &modSum<3>, range(0, 6)},
        {Mod4Sum, "除4余数和", &modSum<4>, range(0, 9)},
        {Mod5Sum, "除5余数和", &modSum<5>, range(0, 12)},
        {Mod6Sum, "除6余数和", &modSum<6>, range(0, 15)},
        {Mod7Sum, "除7余数和", &modSum<7>, range(0, 18)},
        {AverageWeightedSum, "平均位积和",
         +[](D d) { return roundHalfEven(weightedSum(d) + reverseWeightedSum(d), 2); }, range(0, 54, 2)},
        {HundredsTensStep, "百十间距", +[](D d) { return d.t - d.h + 9; }, range(0, 18)},
        {TensOnesStep, "十个间距", +[](D d) { return d.u - d.t + 9; }, range(0, 18)},
        {HundredsOnesStep, "百个间距", +[](D d) { return d.h - d.u + 9; }, range(0, 18)},
        {SumTailSpan, "合值跨度", &sumTailSpan, range(0, 9)},
        {OddCount, "奇数个数", countOf(C::Odd), range(0, 3)},
        {EvenCount, "偶数个数", countOf(C::Even), range(0, 3)},
        {BigCount, "大数个数", countOf(C::Big), range(0, 3)},
        {SmallCount, "小数个数", countOf(C::Small), range(0, 3)},
        {Route0Count, "0路个数", countOf(C::Route0), range(0, 3)},
        {Route1Count, "1路个数", countOf(C::Route1), range(0, 3)},
        {Route2Count, "2路个数", countOf(C::Route2), range(0, 3)},
        {HighCount, "大号个数", countOf(C::High), range(0, 3)},
        {MidCount, "中号个数", countOf(C::Middle), range(0, 3)},
        {LowCount, "小号个数", countOf(C::Low), range(0, 3)},
        {PrimeCount, "质数个数", countOf(C::Prime), range(0, 3)},
        {CompositeCount, "合数个数", countOf(C::Composite), range(0, 3)},
        {ProductTailSum, "积尾和", +[](D d) { return d.h * d.t % 10 + d.h * d.u % 10 + d.t * d.u % 10; }, range(0, 27)},
        {BigOddCount, "大奇个数", CountOf{"579"}, range(0, 3)},
        {SmallOddCount, "小奇个数", CountOf{"13"}, range(0, 3)},
        {BigEvenCount, "大偶个数", CountOf{"68"}, range(0, 3)},
        {SmallEvenCount, "小偶个数", CountOf{"024"}, range(0, 3)},
        {Number, "号码值", +[](D d) { return d.number(); }, kFromCountTable},
        {HundredsTens, "百十", +[](D d) { return d.h * 10 + d.t; }, kFromCountTable},
        {HundredsOnes, "百个", +[](D d) { return d.h * 10 + d.u; }, kFromCountTable},
        {TensOnes, "十个", +[](D d) { return d.t * 10 + d.u; }, kFromCountTable},
    }};
}

// Built at compile time; every lookup below indexes it by id.
constexpr auto kCatalogue = makeCatalogue();

// Checks at compile time that each slot's id equals its index, which entry() relies on for direct
// indexing.
constexpr bool catalogueInIdOrder() {
    for (std::size_t i = 0; i < kCatalogue.size(); ++i)
        if (static_cast<std::size_t>(kCatalogue[i].id) != i) return false;
    return true;
}
static_assert(catalogueInIdOrder(), "kCatalogue must list the indicators in IndicatorId order");

const Entry& entry(IndicatorId id) { return kCatalogue[static_cast<std::size_t>(id)]; }

// A code-only indicator of a code number, straight from its formula.
int evaluate(const Entry& e, int number) {
    if (const auto* f = std::get_if<DigitsFormula>(&e.formula)) return (*f)(Digits::of(number));
    if (const auto* c = std::get_if<CountOf>(&e.formula)) return countDigitsIn(codeText(number), c->digits);
    return -1;
}

}  // namespace

std::optional<IndicatorId> findIndicator(std::string_view name) {
    // Built from the catalogue on the first call; the string_view keys point at the catalogue's
    // literals, which live for the whole program.
    static const auto byName = [] {
        std::unordered_map<std::string_view, IndicatorId> map;
        for (const Entry& e : kCatalogue) map.emplace(e.name, e.id);
        return map;
    }();
    const auto found = byName.find(name);
    if (found == byName.end()) return std::nullopt;
    return found->second;
}

std::string_view indicatorName(IndicatorId id) { return entry(id).name; }

std::vector<std::string_view> indicatorNames() {
    std::vector<std::string_view> names;
    for (const Entry& e : kCatalogue) names.push_back(e.name);
    return names;
}

// Anything but a context formula counts as code-only, so the counting indicators are code-only
// too.
bool isCodeOnly(IndicatorId id) { return !std::holds_alternative<ContextFormula>(entry(id).formula); }

bool isCounting(IndicatorId id) { return std::holds_alternative<CountOf>(entry(id).formula); }

int indicatorValue(IndicatorId id, std::string_view code, const IndicatorContext& ctx) {
    const Entry& e = entry(id);
    const int number = codeNumber(code);
    // Counting indicators accept any text: when it is not a three-digit code they count over the
    // whole text, so a four-character text is counted over all four characters; only an empty text
    // gives -1.
    if (const auto* c = std::get_if<CountOf>(&e.formula); c && (number < 0 || code.size() != 3))
        return code.empty() ? -1 : countDigitsIn(code, c->digits);
    // Every other indicator needs a readable code number.
    if (number < 0) return -1;
    // Context formulas see only the first three characters of the code.
    if (const auto* f = std::get_if<ContextFormula>(&e.formula))
        return (*f)(code.substr(0, 3), Digits::of(number), ctx);
    // Code-only path, including a counting indicator on a proper three-digit code.
    return indicatorTable().value(id, number);
}

int IndicatorValue(std::string_view name, std::string_view code, const IndicatorContext& ctx) {
    const auto id = findIndicator(name);
    return id ? indicatorValue(*id, code, ctx) : -1;
}

std::optional<std::vector<std::string>> offeredValues(IndicatorId id) {
    const Offered& offered = entry(id).offered;
    // Table-sourced entries (号码值, 百十, 百个, 十个) have to below from and give nullopt.
    if (offered.to < offered.from) return std::nullopt;
    std::vector<std::string> values;
    if (offered.zeroFirst) values.emplace_back("0");
    // `to` is inclusive: range(1, 27, 2) yields the fourteen texts 1, 3, ..., 27.
    for (int v = offered.from; v <= offered.to; v += offered.step) values.push_back(std::to_string(v));
    return values;
}

// Fills one row per catalogue entry over code numbers 0..999; each value fits std::int16_t, the
// largest being 999 from 号码值.
IndicatorTable::IndicatorTable() {
    for (const Entry& e : kCatalogue) {
        auto& row = values_[static_cast<std::size_t>(e.id)];
        for (int n = 0; n < kCodeCount; ++n)
            row[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(evaluate(e, n));
    }
}

// Function-local static: constructed on the first call and reused by every later one.
const IndicatorTable& indicatorTable() {
    static const IndicatorTable table;
    return table;
}

IndicatorColumn indicatorColumn(IndicatorId id, const IndicatorContext& ctx) {
    IndicatorColumn column{};
    if (id == IndicatorId::MissTotal) {
        // A digit's miss is the same at every position: ten walks serve all 1000 codes.
        std::array<int, 10> miss{};
        // One missCount per digit 0..9 at the selected issue, for any position.
        for (int d = 0; d < 10; ++d)
            miss[d] = missCount(MissKind::AnyPosition, ctx.selectedIssue, 0, static_cast<char>('0' + d), ctx);
        // A code's total is its three digits' misses added, so 112 adds miss[1] twice.
        for (int n = 0; n < kCodeCount; ++n) {
            const Digits d = Digits::of(n);
            column[n] = miss[d.h] + miss[d.t] + miss[d.u];
        }
        return column;
    }
    const IndicatorTable& table = indicatorTable();
    // Code-only indicators read the table; 遗传值 and 合值跨度 run their formula per code on codeText(n).
    const bool codeOnly = isCodeOnly(id);
    for (int n = 0; n < kCodeCount; ++n) column[n] = codeOnly ? table.value(id, n) : indicatorValue(id, codeText(n), ctx);
    return column;
}

}  // namespace cf::number
