/*
 * Picks a classification from words in the indicator name and lists each class as "label：digits",
 * joined by CR LF. Fixed classes take their digits from classDigits. The cold/warm/hot, neighbour
 * and repeat sets are computed from the indicator context or its reference result.
 */
#include "app/filter_dialogs/digit_class_text.h"

#include <initializer_list>
#include <utility>

#include "core/number/digit_class.h"
#include "core/number/reference_sets.h"

namespace cf::app {

namespace {

using Class = std::pair<std::string_view, std::string>;  // label, digits

std::string classLines(std::initializer_list<Class> classes) {
    std::string text;
    for (const auto& [label, digits] : classes)
        text += (text.empty() ? "" : "\r\n") + std::string(label) + "：" + digits;
    return text;
}

std::string digitsOf(number::DigitClass c) { return std::string(number::classDigits(c)); }

}  // namespace

std::string DigitClassText(std::string_view name, const number::IndicatorContext& ctx) {
    using C = number::DigitClass;
    // Substring test applied in order below; the first matching word wins.
    const auto mentions = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
    if (mentions("奇偶")) return classLines({{"奇数", digitsOf(C::Odd)}, {"偶数", digitsOf(C::Even)}});
    if (mentions("大小")) return classLines({{"大数", digitsOf(C::Big)}, {"小数", digitsOf(C::Small)}});
    if (mentions("质合")) return classLines({{"质数", digitsOf(C::Prime)}, {"合数", digitsOf(C::Composite)}});
    if (mentions("012路"))
        return classLines({{"0路", digitsOf(C::Route0)}, {"1路", digitsOf(C::Route1)}, {"2路", digitsOf(C::Route2)}});
    if (mentions("大中小"))
        return classLines({{"大号", digitsOf(C::High)}, {"中号", digitsOf(C::Middle)}, {"小号", digitsOf(C::Low)}});
    if (mentions("冷温热")) {
        const auto sets = number::HeatSets(ctx);
        return classLines({{"冷号", sets.cold}, {"温号", sets.warm}, {"热号", sets.hot}});
    }
    if (mentions("邻孤传")) {
        const auto sets = number::NeighbourSets(ctx.referenceResult);
        return classLines({{"邻号", sets.neighbour}, {"孤号", sets.isolated}, {"传号", sets.repeated}});
    }
    if (mentions("复隔中")) {
        const auto sets = number::RepeatSets(ctx);
        return classLines({{"复号", sets.repeated}, {"隔号", sets.skipped}, {"中号", sets.middle}});
    }
    // A name containing none of the words gives empty text.
    return {};
}

}  // namespace cf::app
