#pragma once
// 交集滤除 (TIntersectionExFlt) and 交集保留 (TIntersectionKeepFlt): after the
// "E|"/"S|" header (read, not acted on), one media text per line, a compound
// bet "g1,g2,g3" or a code where "*" stands for any digit (e.g. 1*3). A code
// is covered by a line it hits at three positions; 交集滤除 fails the codes
// some line covers, 交集保留 those no line covers.

#include <vector>

#include "core/filters/kinds/media_filter.h"
#include "core/number/media_hits.h"

namespace cf::filters {

class TIntersectionExFlt : public MediaFilter {
public:
    TIntersectionExFlt() : TIntersectionExFlt("交集滤除", true) {}

    // On for 交集滤除: a covered code fails.
    bool remove() const { return remove_; }

    bool ParseSettings(const FilterContext& context) override;
    int CountFailures(std::string_view code) const override;
    // One row "(略)......"; Value "存在" when covered, else "不存在".
    void DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const override;

protected:
    TIntersectionExFlt(std::string name, bool remove) : MediaFilter(std::move(name)), remove_(remove) {}

private:
    bool covered(std::string_view code) const;

    bool remove_;
    std::vector<number::MediaHits> entries_;
};

class TIntersectionKeepFlt : public TIntersectionExFlt {
public:
    TIntersectionKeepFlt() : TIntersectionExFlt("交集保留", false) {}
};

}  // namespace cf::filters
