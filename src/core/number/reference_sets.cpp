/*
 * Sorts the ten digits into class sets. Each builder gives splitDigits one lambda that classes a
 * digit and one that returns the string for that class. Digits go in ascending, so every set comes
 * out sorted. Each digit lands in exactly one set.
 */
#include "core/number/reference_sets.h"

#include <array>

#include "core/number/history_walk.h"
#include "core/number/reference_class.h"

namespace cf::number {

namespace {

// Appends every digit, ascending, to the set its class selects.
template <class ClassOf, class SetOf>
void splitDigits(ClassOf classOf, SetOf setOf) {
    for (int d = 0; d < 10; ++d) setOf(classOf(d)) += static_cast<char>('0' + d);
}

}  // namespace

NeighbourDigitSets NeighbourSets(std::string_view reference) {
    NeighbourDigitSets sets;
    const auto mask = digitMask(reference);
    splitDigits([mask](int d) { return neighbourClass(mask, d); },
                [&sets](NeighbourClass c) -> std::string& {
                    return c == NeighbourClass::Repeat      ? sets.repeated
                           : c == NeighbourClass::Neighbour ? sets.neighbour
                                                            : sets.isolated;
                });
    return sets;
}

RepeatDigitSets RepeatSets(const IndicatorContext& ctx) {
    std::string_view earlier;
    // 复 uses ctx.referenceResult, while `earlier` comes from walking the history twice. When
    // either step finds no drawn record, earlier stays empty and no digit is 隔.
    if (const Draw* reference = latestDrawnBefore(ctx.history, ctx.selectedIssue))
        if (const Draw* before = latestDrawnBefore(ctx.history, reference->issue)) earlier = before->result;
    RepeatDigitSets sets;
    const auto p = digitMask(ctx.referenceResult), e = digitMask(earlier);
    splitDigits(
        [p, e](int d) { return repeatClass(p, e, d); },
        [&sets](RepeatClass c) -> std::string& {
            return c == RepeatClass::Repeat ? sets.repeated : c == RepeatClass::Skip ? sets.skipped : sets.middle;
        });
    return sets;
}

HeatDigitSets HeatSets(const IndicatorContext& ctx) {
    std::array<int, 10> counts{};
    int seen = 0;
    forEachBefore(ctx.history, ctx.selectedIssue, [&](const Draw& draw) {
        // Undrawn records are passed over and do not use up the window.
        if (draw.result.empty()) return true;
        countHolding(counts, draw.result);
        // Returns false after the kHeatWindow-th drawn result. A digit found in three of those
        // results counts 3 and is hot.
        return ++seen < kHeatWindow;
    });
    HeatDigitSets sets;
    splitDigits([&counts](int d) { return heatClass(counts[static_cast<std::size_t>(d)]); },
                [&sets](HeatClass c) -> std::string& {
                    return c == HeatClass::Hot ? sets.hot : c == HeatClass::Warm ? sets.warm : sets.cold;
                });
    return sets;
}

}  // namespace cf::number
