#include "core/filters/kinds/shot_num_flt.h"

#include <algorithm>

#include "core/filters/kinds/body_text.h"
#include "core/number/matching.h"

namespace cf::filters {

namespace {

bool positional(std::string_view pattern) { return pattern.find(',') != std::string_view::npos; }

// Digits as one set, or three comma-separated groups of digits and "*".
bool isPattern(std::string_view pattern) {
    if (!positional(pattern)) return onlyOf(pattern, kDigitChars);
    const auto groups = number::splitList(pattern);
    return groups.size() == 3 &&
           std::all_of(groups.begin(), groups.end(), [](auto g) { return onlyOf(g, kPatternChars); });
}

int matchCount(const TShotSet& r, int codeNumber) {
    const std::string& code = number::codeText(codeNumber);
    return positional(r.pattern) ? number::groupedPatternCount(code, r.pattern)
                                 : number::countDistinctDigitsIn(code, r.pattern);
}

}  // namespace

TShotNumFlt::TShotNumFlt() : DkFilter("匹配过滤") {}

std::optional<TShotSet> TShotNumFlt::readBody(std::string_view body) const {
    const auto parts = body.starts_with("M:") ? splitBody(body.substr(2), '|') : std::nullopt;
    const auto list = parts ? IntList::parse(parts->head) : std::nullopt;
    if (!list || !isPattern(parts->tail)) return std::nullopt;
    return TShotSet{.counts = std::string(parts->head), .pattern = std::string(parts->tail), .list = *list};
}

LineMatch TShotNumFlt::match(const TShotSet& r, int codeNumber) const {
    return r.list.contains(matchCount(r, codeNumber)) ? LineMatch::Matches : LineMatch::Misses;
}

std::string TShotNumFlt::valueText(const TShotSet& r, int codeNumber) const {
    return std::to_string(matchCount(r, codeNumber));
}

}  // namespace cf::filters
