#pragma once
// An indicator named in a condition line: resolved when the line is read,
// its values for the 1000 codes computed once per preparation under the
// run's context (so history-based indicators walk the history once).

#include <optional>
#include <string_view>

#include "core/number/indicator.h"

namespace cf::filters {

class ItemColumn {
public:
    ItemColumn() = default;
    // Nothing when the name is not a numeric indicator.
    static std::optional<ItemColumn> find(std::string_view name);

    void fill(const number::IndicatorContext& ctx) { values_ = number::indicatorColumn(id_, ctx); }
    // Of a code number 0..999, after fill.
    int value(int codeNumber) const { return values_[static_cast<std::size_t>(codeNumber)]; }
    // Of another text, such as the reference result.
    int valueOf(std::string_view text, const number::IndicatorContext& ctx) const {
        return number::indicatorValue(id_, text, ctx);
    }

private:
    explicit ItemColumn(number::IndicatorId id) : id_(id) {}

    number::IndicatorId id_{};
    number::IndicatorColumn values_{};
};

}  // namespace cf::filters
