#include "core/number/history_feature.h"

#include "core/number/code.h"
#include "core/number/history_walk.h"
#include "core/number/issue_cache.h"
#include "core/number/reference_class.h"

namespace cf::number {

namespace {

template <class Class>
std::uint8_t symbol(Class c) {
    return static_cast<std::uint8_t>(c);
}

}  // namespace

HistoryFeature HistoryFeature::at(FeatureId id, std::string_view issue, const IndicatorContext& ctx) {
    return ctx.cache ? ctx.cache->feature(id, issue, ctx) : computed(id, issue, ctx);
}

HistoryFeature HistoryFeature::computed(FeatureId id, std::string_view issue, const IndicatorContext& ctx) {
    switch (id) {
    case FeatureId::RiseFall: return riseFall(issue, ctx);
    case FeatureId::Heat: return heat(issue, ctx);
    case FeatureId::Neighbour: return neighbour(issue, ctx);
    case FeatureId::Repeat: return repeat(issue, ctx);
    default: return {};
    }
}

int HistoryFeature::indexOf(int codeNumber) const {
    if (!hasValue_ || codeNumber < 0 || codeNumber >= kCodeCount) return -1;
    const Digits d = Digits::of(codeNumber);
    return (symbols_[0][d.h] * 3 + symbols_[1][d.t]) * 3 + symbols_[2][d.u];
}

HistoryFeature HistoryFeature::of(const Symbols& symbols) {
    HistoryFeature feature;
    feature.symbols_ = symbols;
    feature.hasValue_ = true;
    return feature;
}

template <class SymbolOfDigit>
HistoryFeature HistoryFeature::sameAtEveryPosition(SymbolOfDigit symbolOf) {
    Symbols symbols{};
    for (auto& position : symbols)
        for (int d = 0; d < 10; ++d) position[static_cast<std::size_t>(d)] = symbol(symbolOf(d));
    return of(symbols);
}

// Against the result of the record before the newest one not after the issue
// (its own result when it is the first record).
HistoryFeature HistoryFeature::riseFall(std::string_view issue, const IndicatorContext& ctx) {
    const auto& history = ctx.history;
    for (std::size_t i = history.size(); i-- > 0;) {
        if (issue < std::string_view(history[i].issue)) continue;
        const int previous = codeNumber(history[i == 0 ? 0 : i - 1].result);
        if (previous < 0) return {};
        const Digits p = Digits::of(previous);
        const int reference[3] = {p.h, p.t, p.u};
        Symbols symbols{};
        for (int position = 0; position < 3; ++position)
            for (int d = 0; d < 10; ++d)
                symbols[position][d] = static_cast<std::uint8_t>(d > reference[position]    ? 0
                                                                 : d == reference[position] ? 1
                                                                                            : 2);
        return of(symbols);
    }
    return {};
}

// Over the seven newest records before the issue; a record without a result
// among them leaves the feature without a value.
HistoryFeature HistoryFeature::heat(std::string_view issue, const IndicatorContext& ctx) {
    std::array<int, 10> counts{};
    int seen = 0;
    bool complete = true;
    forEachBefore(ctx.history, issue, [&](const Draw& draw) {
        complete = !draw.result.empty();
        countHolding(counts, draw.result);
        return complete && ++seen < kHeatWindow;
    });
    if (!complete || seen == 0) return {};
    return sameAtEveryPosition([&](int d) { return heatClass(counts[static_cast<std::size_t>(d)]); });
}

// Against the result of the record just before the issue's own record.
HistoryFeature HistoryFeature::neighbour(std::string_view issue, const IndicatorContext& ctx) {
    const auto found = findIssue(ctx.history, issue);
    if (!found) return {};
    const std::string& previous = ctx.history[*found == 0 ? 0 : *found - 1].result;
    if (previous.empty()) return {};
    const auto mask = digitMask(previous);
    return sameAtEveryPosition([mask](int d) { return neighbourClass(mask, d); });
}

// Against the results of the two records before the issue's own record; for the
// first and second record both are the first record's result.
HistoryFeature HistoryFeature::repeat(std::string_view issue, const IndicatorContext& ctx) {
    const auto found = findIssue(ctx.history, issue);
    if (!found) return {};
    const bool early = *found < 2;
    const std::string& previous = ctx.history[early ? 0 : *found - 1].result;
    const std::string& earlier = ctx.history[early ? 0 : *found - 2].result;
    if (previous.empty() || earlier.empty()) return {};
    const auto p = digitMask(previous), e = digitMask(earlier);
    return sameAtEveryPosition([p, e](int d) { return repeatClass(p, e, d); });
}

}  // namespace cf::number
