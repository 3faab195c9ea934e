#pragma once
// The history features of CodeFeature ("升平降特征", "冷温热特征", "邻孤传特征",
// "复隔中特征") at one issue. What a code is compared with depends only on the
// history and the issue, so it is found once, with one walk over the history;
// each code is then a table look-up.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/number/feature.h"
#include "core/number/indicator_context.h"

namespace cf::number {

class HistoryFeature {
public:
    // The feature `id` at `issue`; without a value when the history does not give
    // one there, and for the code-only features. From the context's cache when it
    // has one.
    static HistoryFeature at(FeatureId id, std::string_view issue, const IndicatorContext& ctx);
    // The same, always found from the history.
    static HistoryFeature computed(FeatureId id, std::string_view issue, const IndicatorContext& ctx);

    bool hasValue() const { return hasValue_; }
    // The position of the code's feature string in FeatureValueList; -1 without a
    // value or for a number outside 0..999.
    int indexOf(int codeNumber) const;

private:
    // Symbol index per position and digit.
    using Symbols = std::array<std::array<std::uint8_t, 10>, 3>;

    static HistoryFeature of(const Symbols& symbols);
    template <class SymbolOfDigit>
    static HistoryFeature sameAtEveryPosition(SymbolOfDigit symbolOf);

    static HistoryFeature riseFall(std::string_view issue, const IndicatorContext& ctx);
    static HistoryFeature heat(std::string_view issue, const IndicatorContext& ctx);
    static HistoryFeature neighbour(std::string_view issue, const IndicatorContext& ctx);
    static HistoryFeature repeat(std::string_view issue, const IndicatorContext& ctx);

    Symbols symbols_{};
    bool hasValue_ = false;
};

}  // namespace cf::number
