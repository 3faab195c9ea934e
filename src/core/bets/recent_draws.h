#pragma once
// The results of the latest draws before an issue, for the quick filters
// "滤除前N期开奖号码". The draw history answers it.

#include <string_view>

#include "core/bets/code_conversions.h"
#include "core/number/indicator_context.h"

namespace cf::bets {

class RecentDraws {
public:
    virtual ~RecentDraws() = default;
    // The results of the last `count` rows before `issue` (newest start
    // times first; rows without a result count but give nothing).
    virtual CodeList resultsBefore(std::string_view issue, int count) const = 0;
};

// Answers from the draw history of an IndicatorContext.
class HistoryRecentDraws : public RecentDraws {
public:
    explicit HistoryRecentDraws(const number::IndicatorContext& context) : context_(context) {}
    CodeList resultsBefore(std::string_view issue, int count) const override;

private:
    const number::IndicatorContext& context_;
};

}  // namespace cf::bets
