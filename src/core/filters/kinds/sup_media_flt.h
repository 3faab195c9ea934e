#pragma once
// 超级媒体 (TSupMediaFlt): after the "E|"/"S|" header, lines "D|"/"K|" media
// ":" match min "-" max ":" error min "-" max, e.g. K|0123,456,789:0-2:0-3.
// A "K|" line fails a code whose hits on the media lie outside the match
// range and super-fails it when they lie outside the error range too; a "D|"
// line fails and super-fails codes whose hits lie inside. A super failure
// removes the code at once unless an "S|" line tolerates that many.

#include <vector>

#include "core/filters/kinds/media_filter.h"
#include "core/filters/kinds/media_text.h"
#include "core/number/media_hits.h"

namespace cf::filters {

struct TSupMediaSet {
    number::MediaHits media;
    bool remove = false;
    IntRange match;
    IntRange error;
};

class TSupMediaFlt : public MediaFilter {
public:
    TSupMediaFlt();

    const std::vector<TSupMediaSet>& records() const { return records_; }

    bool ParseSettings(const FilterContext& context) override;
    int CountFailures(std::string_view code) const override;
    // Value: the hits.
    void DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const override;

private:
    std::vector<TSupMediaSet> records_;
};

}  // namespace cf::filters
