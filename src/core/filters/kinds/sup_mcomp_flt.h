#pragma once
// 超级对比 (TSupMCompFlt): after the "E|"/"S|" header, a media table line
// (name "|" media joined by "\", read by the dialog only), then lines
// name A "|" media A "-" name B "|" media B ":" min "~" max "|" band min "~"
// band max, e.g. MA|0123,456,789-MB|147,258,369:-1~1|-2~2. A line fails a
// code whose hits on A minus hits on B lie outside min..max; with an "S|"
// line, more failures outside the band than the super maximum remove the
// code at once.

#include <vector>

#include "core/filters/kinds/media_filter.h"
#include "core/filters/kinds/media_text.h"
#include "core/number/media_hits.h"

namespace cf::filters {

struct TMediaCompareSet {
    number::MediaHits mediaA;
    number::MediaHits mediaB;
    IntRange difference;
    IntRange band;
};

class TSupMCompFlt : public MediaFilter {
public:
    TSupMCompFlt();

    const std::vector<TMediaCompareSet>& records() const { return records_; }

    // False without a condition line after the media table line.
    bool ParseSettings(const FilterContext& context) override;
    int CountFailures(std::string_view code) const override;
    // Value: the difference. A failing line outside its band is a super
    // failure (Judge 2) whether or not an "S|" line is set.
    void DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const override;

private:
    std::vector<TMediaCompareSet> records_;
};

}  // namespace cf::filters
