#include "core/filters/kinds/intersection_flt.h"

#include <algorithm>

namespace cf::filters {

bool TIntersectionExFlt::ParseSettings(const FilterContext&) {
    entries_.clear();
    if (!ParseHeader()) return false;
    for (const auto& line : Lines) entries_.emplace_back(line, number::MediaHits::Plain::Wildcard);
    return true;
}

// Exactly three: a compound bet repeating a digit may count a code more than
// three times, and such a count does not cover it.
bool TIntersectionExFlt::covered(std::string_view code) const {
    const number::MediaCode c(code);
    return std::any_of(entries_.begin(), entries_.end(), [&c](const number::MediaHits& m) { return m.of(c) == 3; });
}

int TIntersectionExFlt::CountFailures(std::string_view code) const {
    return covered(code) == remove_ ? 1 : 0;
}

void TIntersectionExFlt::DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const {
    const bool found = covered(code);
    result.add("(略)......", found ? "存在" : "不存在", found == remove_ ? kJudgeFail : kJudgePass, showAll);
}

}  // namespace cf::filters
