#pragma once
// 特征过滤 (TCodeCharactFlt): "D|"/"K|" feature ":" feature strings, e.g.
// K|奇偶特征:奇偶奇,偶奇偶; a code matches when its feature at the selected
// issue is one of the strings. A code without the feature (a history
// feature the history does not give at that issue) matches nothing.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/filters/kinds/dk_filter.h"
#include "core/number/feature.h"

namespace cf::filters {

struct TCodeCharactSet {
    bool remove = false;
    std::string feature;
    std::string values;  // as written
    number::FeatureId id{};
    std::vector<int> wanted;                                    // the strings' places in FeatureValueList
    std::array<std::int8_t, number::kCodeCount> indexOfCode{};  // -1: no feature
};

class TCodeCharactFlt : public DkFilter<TCodeCharactSet> {
public:
    TCodeCharactFlt();

protected:
    std::optional<TCodeCharactSet> readBody(const BodyFields& fields) const override;
    bool resolve(TCodeCharactSet& r, const FilterContext& context) const override;
    LineMatch match(const TCodeCharactSet& r, int codeNumber) const override;
    std::string valueText(const TCodeCharactSet& r, int codeNumber) const override;
};

}  // namespace cf::filters
