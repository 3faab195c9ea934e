#pragma once
// 平均命中 (TShotAvgFlt): after the "E|"/"S|" header (read, not acted on), a
// range line min "-" max of decimal numbers (e.g. 0.35-0.85), then one media
// text per line. A code fails when its average hits over the media, rounded
// to two decimals (a tie going to the even value), lie outside the range.

#include <cstdint>
#include <vector>

#include "core/filters/kinds/media_filter.h"
#include "core/number/media_hits.h"

namespace cf::filters {

class TShotAvgFlt : public MediaFilter {
public:
    TShotAvgFlt();

    // The range in ten-thousandths (0.35 is 3500).
    std::int64_t AvgMin = 0;
    std::int64_t AvgMax = 0;

    // False without a media line.
    bool ParseSettings(const FilterContext& context) override;
    // 0 or 1. Without media (a run told to go on past the invalid settings)
    // there is no average to judge, and like a filter without conditions the
    // code passes: 0.
    int CountFailures(std::string_view code) const override;
    // One row "媒体数据（略）:" min "-" max; Value the rounded average. No row
    // without media.
    void DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const override;

    // The average hits of a code in ten-thousandths, rounded to two decimals;
    // 0 without media.
    std::int64_t averageHits(std::string_view code) const;

private:
    bool fails(std::int64_t average) const { return average < AvgMin || average > AvgMax; }
    std::int64_t sumOfHits(std::string_view code) const;
    // The rounded average of a sum of hits over the media.
    std::int64_t averageOf(std::int64_t sum) const;
    void findPassingSums(std::int64_t mostHits);

    std::vector<number::MediaHits> media_;
    // The sums of hits that pass; min above max when none does.
    struct {
        std::int64_t min = 0;
        std::int64_t max = -1;
    } passingSums_;
};

}  // namespace cf::filters
