#pragma once
// TCommFilter ("常规过滤"): keeps the codes whose indicator values lie in
// chosen ranges, one row per indicator. A failing row either counts toward
// the total tolerance (the filter's raw count reaches the total) or removes
// the code at once.

#include <optional>
#include <string>
#include <vector>

#include "core/filters/filter.h"
#include "core/number/indicator.h"

namespace cf::filters {

inline constexpr std::string_view kCommonFilterName = "常规过滤";

struct TCCFltSet {
    std::string item;
    int min = 0;
    int max = 0;
    bool countsTowardTotal = false;
};

class TCommFilter : public TFilter {
public:
    TCommFilter() : TFilter(std::string(kCommonFilterName)) { InTotalTolerance = true; }

    // Item names counting toward the total tolerance, each followed by "|".
    std::string ToleranceRows;

    const std::vector<TCCFltSet>& rows() const { return rows_; }

    bool ParseSettings(const FilterContext& context) override;
    int CountFailures(std::string_view code) const override;
    void DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const override;

private:
    // A row's values for the 1000 codes, computed once per preparation.
    struct Column {
        std::optional<number::IndicatorId> id;
        number::IndicatorColumn values;
    };
    int valueOf(size_t row, std::string_view code) const;

    std::vector<TCCFltSet> rows_;
    std::vector<Column> columns_;
};

}  // namespace cf::filters
