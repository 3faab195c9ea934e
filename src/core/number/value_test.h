#pragma once
// Whether a code has a value of an item (CodeHasValue), and how many codes do
// (CodeCountOfValue). Items are indicator, category, ratio and feature names and
// the selection items ("百位单码", "组选二码", "组六5码", ...).

#include <optional>
#include <string>
#include <string_view>

#include "core/number/category.h"
#include "core/number/code_count_source.h"
#include "core/number/digit_set_item.h"
#include "core/number/feature.h"
#include "core/number/indicator.h"
#include "core/number/history_feature.h"
#include "core/number/indicator_context.h"

namespace cf::number {

// CodeHasValue with the item and the value resolved once, for testing many codes.
// Keeps a pointer to `ctx`, which must outlive it.
class ValueTest {
public:
    ValueTest(std::string_view item, std::string_view value, const IndicatorContext& ctx = emptyContext());
    bool operator()(std::string_view code) const;

private:
    enum class Family {
        PositionDigit,  // 百位单码, 十位单码, 个位单码
        AnyDigit,       // 组选单码
        StraightPair,   // 单选二码
        BoxPair,        // 组选二码
        StraightCode,   // 单选三码
        BoxCode,        // 组选三码
        DigitSet,       // 组选4码 .. 组三7码
        Ratio,
        Indicator,
        Category,
        CodeOnlyFeature,
        HistoryFeature,  // found once for the selected issue
        Feature,         // unknown feature names
        Other,    // no value of its own: only the empty value matches
    };

    bool hasDigitSetValue(std::string_view code) const;

    Family family_ = Family::Other;
    std::string item_;
    std::string value_;
    const IndicatorContext* ctx_;
    std::size_t position_ = 0;
    IndicatorId indicator_{};
    std::optional<int> number_;  // the value when it is a plain decimal number
    CategoryId category_{};
    DigitSetItem digitSet_{};
    FeatureId feature_{};
    int featureIndex_ = -1;
    std::optional<number::HistoryFeature> history_;
};

// An empty code never has a value.
bool CodeHasValue(std::string_view item, std::string_view code, std::string_view value,
                  const IndicatorContext& ctx = emptyContext());

// How many of the 1000 straight codes have the value: fixed for the selection items
// and 连号类型, otherwise from the code-count table (0 when it has no row).
int CodeCountOfValue(std::string_view item, std::string_view value,
                     const CodeCountSource& source = defaultCodeCountSource());

}  // namespace cf::number
