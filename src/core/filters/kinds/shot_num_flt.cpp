/*
 * Reads a match filter's counts and pattern and judges a code by its match count against that
 * pattern. Each call decides from the pattern itself whether the count is positional, by the
 * presence of a comma.
 */
#include "core/filters/kinds/shot_num_flt.h"

#include <algorithm>

#include "core/number/matching.h"

namespace cf::filters {

namespace {

bool positional(std::string_view pattern) { return pattern.find(',') != std::string_view::npos; }

int matchCount(const TShotSet& r, int codeNumber) {
    const std::string& code = number::codeText(codeNumber);
    return positional(r.pattern) ? number::groupedPatternCount(code, r.pattern)
                                 : number::countDistinctDigitsIn(code, r.pattern);
}

}  // namespace

TShotNumFlt::TShotNumFlt() : DkFilter("匹配过滤") {}

// counts, pattern.
std::optional<TShotSet> TShotNumFlt::readBody(const BodyFields& f) const {
    // Only the counts are checked here; the pattern is kept as written.
    const auto list = IntList::parse(f[0]);
    if (!list) return std::nullopt;
    return TShotSet{.counts = f[0], .pattern = f[1], .list = *list};
}

LineMatch TShotNumFlt::match(const TShotSet& r, int codeNumber) const {
    // A code matches when its count is one of the listed counts, whichever way it was counted.
    return r.list.contains(matchCount(r, codeNumber)) ? LineMatch::Matches : LineMatch::Misses;
}

std::string TShotNumFlt::valueText(const TShotSet& r, int codeNumber) const {
    return std::to_string(matchCount(r, codeNumber));
}

}  // namespace cf::filters
