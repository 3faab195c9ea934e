#pragma once
// 比例过滤 (TScaleFlt): "D|"/"K|" key "|" ratio, e.g. K|DZX|1：1：1; a code
// matches when the counts of its digits in the key's three digit sets (each
// digit counted in the first set holding it) equal the ratio "%d：%d：%d".
// Keys: DZX (789, 3456, 012), 012 (0369, 147, 258), and LWR (cold, warm,
// hot), FGZ (复, 隔, 中) and LGC (邻, 孤, 传), whose sets come from the draw
// history at the selected issue.

#include <array>
#include <string>

#include "core/filters/kinds/dk_filter.h"

namespace cf::filters {

struct TScaleSet {
    bool remove = false;
    std::string first{};  // the sets, taken when prepared
    std::string second{};
    std::string third{};
    std::string ratio;
    std::string key;
    std::array<int, 3> counts{};  // the ratio read
};

// DZX, 012, LWR, FGZ or LGC.
bool isScaleKey(std::string_view key);

class TScaleFlt : public DkFilter<TScaleSet> {
public:
    TScaleFlt();

protected:
    std::optional<TScaleSet> readBody(const BodyFields& fields) const override;
    bool resolve(TScaleSet& r, const FilterContext& context) const override;
    LineMatch match(const TScaleSet& r, int codeNumber) const override;
    std::string valueText(const TScaleSet& r, int codeNumber) const override;
};

}  // namespace cf::filters
