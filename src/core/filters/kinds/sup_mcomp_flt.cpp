/*
 * Parses super-compare lines into a pair of media with a difference range and a band. A code is
 * judged by its hits on the first media minus its hits on the second. ParseSettings drops the
 * media table line and fills records_ from the remaining lines, and DebugCheck shows Lines[i]
 * beside record i. CountFailures counts the lines whose difference lies outside the range. It
 * stops early once the filter's own maximum or the super maximum is passed.
 */
#include "core/filters/kinds/sup_mcomp_flt.h"

namespace cf::filters {

namespace {

// name A "|" media A "-" name B "|" media B ":" min "~" max "|" band; each
// maximum is read from at most 10 characters.
std::optional<TMediaCompareSet> readLine(std::string_view line) {
    // Media A lies between the first '|' and the '-'; media B lies between the next '|' and ':'.
    const auto a = cutBetween(line, "|", '-');
    const auto b = a ? cutBetween(a->after, "|", ':') : std::nullopt;
    if (!b) return std::nullopt;
    const auto bar = b->after.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    const auto difference = readIntRange(b->after.substr(0, bar), '~', 10);
    const auto band = readIntRange(b->after.substr(bar + 1), '~', 10);
    if (!difference || !band) return std::nullopt;
    return TMediaCompareSet{number::MediaHits(a->inside), number::MediaHits(b->inside), *difference, *band};
}

int difference(const TMediaCompareSet& r, const number::MediaCode& code) {
    // Signed: positive when media A is hit more often than media B.
    return r.mediaA.of(code) - r.mediaB.of(code);
}

}  // namespace

TSupMCompFlt::TSupMCompFlt() : MediaFilter("超级对比") {}

bool TSupMCompFlt::ParseSettings(const FilterContext&) {
    records_.clear();
    if (!ParseHeader()) return false;
    Lines.erase(Lines.begin());  // the media table
    return readEach(0, [this](std::string_view line) {
               auto record = readLine(line);
               if (record) records_.push_back(std::move(*record));
               return record.has_value();
           }) &&
           !records_.empty();
}

int TSupMCompFlt::CountFailures(std::string_view code) const {
    const number::MediaCode c(code);
    int failing = 0;
    int beyondBand = 0;
    for (const auto& r : records_) {
        const int d = difference(r, c);
        if (r.difference.contains(d)) continue;
        // Once the failures pass the filter's own maximum, the count is returned without checking
        // the remaining lines.
        if (OverOwnMax(++failing)) return failing;
        // Only with an "S|" line does a failure outside its band add to beyondBand, thanks to the
        // short-circuit. Passing SuperMax then removes the code outright.
        if (HasSuperTolerance && !r.band.contains(d) && ++beyondBand > SuperMax) return kRemoveAtOnce;
    }
    return failing;
}

void TSupMCompFlt::DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const {
    const number::MediaCode c(code);
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const auto& r = records_[i];
        const int d = difference(r, c);
        // Inside the range passes, inside only the band fails, and outside both super-fails.
        const int judge = r.difference.contains(d) ? kJudgePass : r.band.contains(d) ? kJudgeFail : kJudgeSuperFail;
        result.add(Lines[i], std::to_string(d), judge, showAll);
    }
}

}  // namespace cf::filters
