#pragma once
// 超级分布 (TSupFBFlt): after an optional "E|" line, lines
// "TJ:" media "/" ... "|" count rows "/" ... "|" item tolerance, e.g.
// TJ:0123,456,789/147,258,369/|M0:0-5+0-9/M3:0-1+0-2/|E:0-1S:0-0.
// A count row "M" n ":" min "-" max "+" band min "-" band max fails a code
// when the number of media it hits at exactly n positions lies outside
// min..max, and fails beyond its band outside the band. A line fails when
// any row fails, or, with "E:" (and "S:"), when the failing rows (beyond the
// band) are outside the item tolerance (item super) range.

#include <array>
#include <vector>

#include "core/filters/kinds/media_text.h"
#include "core/filters/sup_filter.h"
#include "core/number/media_hits.h"

namespace cf::filters {

struct TSupFBRow {
    int hits = 0;  // the hit class n, 0 to 3
    IntRange count;
    IntRange band;
};

// The counters of a code (the four working counters of a line) are kept on
// the stack of each judge, so a prepared filter stays unchanged by judging.
struct TSupFBSet {
    std::vector<number::MediaHits> media;
    std::vector<TSupFBRow> rows;
    bool itemTolerance = false;
    bool itemSuper = false;
    IntRange itemToleranceRange;
    IntRange itemSuperRange;
};

// How many media a code hits at exactly 0, 1, 2 and 3 positions.
using HitClassCounts = std::array<int, 4>;

class TSupFBFlt : public TSupFilter {
public:
    TSupFBFlt();

    const std::vector<TSupFBSet>& records() const { return records_; }

    // Reads an "E|" first line, no "S|" line; false without a condition line.
    bool ParseSettings(const FilterContext& context) override;
    int CountFailures(std::string_view code) const override;
    // Condition "媒体数据（略）|" + the line after its first "|"; Value the
    // counters, e.g. M0:5/M1:3/M2:1/M3:0.
    void DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const override;

private:
    void clearConditions() override { records_.clear(); }
    bool addCondition(std::string_view line) override;

    std::vector<TSupFBSet> records_;
};

}  // namespace cf::filters
