#include "core/filters/kinds/sup_media_flt.h"

#include <algorithm>

namespace cf::filters {

namespace {

// "D|" or "K|", media ":" match min "-" max ":" error min "-" max; each part
// after the media is read from at most 100 characters.
std::optional<TSupMediaSet> readLine(std::string_view line) {
    const bool remove = !line.empty() && line.front() == 'D';
    const auto body = line.substr(std::min<std::size_t>(2, line.size()));
    const auto colon = body.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto rest = body.substr(colon + 1, 100);
    const auto errorColon = rest.find(':');
    if (errorColon == std::string_view::npos) return std::nullopt;
    const auto match = readIntRange(rest.substr(0, errorColon), '-');
    const auto error = readIntRange(rest.substr(errorColon + 1, 100), '-', 100);
    if (!match || !error) return std::nullopt;
    return TSupMediaSet{number::MediaHits(body.substr(0, colon)), remove, *match, *error};
}

// A line fails a code when the hits are inside the match range of a "D|"
// line or outside that of a "K|" line; it super-fails the same way by the
// error range.
int judge(const TSupMediaSet& r, int hits) {
    if (r.match.contains(hits) != r.remove) return kJudgePass;
    return r.error.contains(hits) == r.remove ? kJudgeSuperFail : kJudgeFail;
}

}  // namespace

TSupMediaFlt::TSupMediaFlt() : MediaFilter("超级媒体") {}

bool TSupMediaFlt::ParseSettings(const FilterContext&) {
    records_.clear();
    return ParseHeader() && readEach(0, [this](std::string_view line) {
               auto record = readLine(line);
               if (record) records_.push_back(std::move(*record));
               return record.has_value();
           });
}

int TSupMediaFlt::CountFailures(std::string_view code) const {
    const number::MediaCode c(code);
    int failing = 0;
    int super = 0;
    for (const auto& r : records_) {
        const int j = judge(r, r.media.of(c));
        if (j == kJudgePass) continue;
        ++failing;
        if (j == kJudgeSuperFail && (!HasSuperTolerance || ++super > SuperMax)) return kRemoveAtOnce;
    }
    return !HasSuperTolerance || (SuperMin <= super && super <= SuperMax) ? failing : kRemoveAtOnce;
}

void TSupMediaFlt::DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const {
    const number::MediaCode c(code);
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const int hits = records_[i].media.of(c);
        result.add(Lines[i], std::to_string(hits), judge(records_[i], hits), showAll);
    }
}

}  // namespace cf::filters
