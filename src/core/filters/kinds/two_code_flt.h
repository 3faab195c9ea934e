#pragma once
// 二码过滤 (TTwoCodeFlt): "D|"/"K|" mode ":" pairs, e.g. D|0:12,34; a code
// matches when a pair is found by the mode: "0" hundreds-tens, "1"
// tens-ones, "2" hundreds-ones, "S" any two neighbouring positions, any
// other the box test (both digits anywhere; "*" for any digit).

#include <string>

#include "core/filters/kinds/dk_filter.h"

namespace cf::filters {

struct TTwoCodeSet {
    bool remove = false;
    char mode = '3';
    std::string pairs;
};

class TTwoCodeFlt : public DkFilter<TTwoCodeSet> {
public:
    TTwoCodeFlt();

protected:
    std::optional<TTwoCodeSet> readBody(const BodyFields& fields) const override;
    LineMatch match(const TTwoCodeSet& r, int codeNumber) const override;
    bool judgedBySettingsAlone() const override { return true; }
    // "存在" when a pair is found, else "不存在".
    std::string valueText(const TTwoCodeSet& r, int codeNumber) const override;
};

}  // namespace cf::filters
