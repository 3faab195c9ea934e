#include "core/filters/kinds/xsxk_flt.h"

#include <algorithm>

#include "core/number/matching.h"

namespace cf::filters {

namespace {

constexpr std::string_view kNotConcerned = "(空)";

}  // namespace

TXSXKFlt::TXSXKFlt() : DkFilter("号码生克") {}

// position A, digit A, relation, position B, B digits.
std::optional<TXSXKSet> TXSXKFlt::readBody(const BodyFields& f) const {
    return TXSXKSet{
        .digitA = f[1], .bDigits = f[4], .relation = f[2], .positionA = f[0][0] - '0', .positionB = f[3][0] - '0'};
}

LineMatch TXSXKFlt::match(const TXSXKSet& r, int codeNumber) const {
    const std::string& code = number::codeText(codeNumber);
    if (code[static_cast<std::size_t>(r.positionA - 1)] != r.digitA[0]) return LineMatch::NotConcerned;
    const bool inB = number::inList(std::string_view(&code[static_cast<std::size_t>(r.positionB - 1)], 1), r.bDigits);
    return inB == (r.relation == "S") ? LineMatch::Matches : LineMatch::Misses;
}

std::string TXSXKFlt::valueText(const TXSXKSet& r, int codeNumber) const {
    const LineMatch m = match(r, codeNumber);
    return std::string(m == LineMatch::NotConcerned ? kNotConcerned : m == LineMatch::Matches ? "符合" : "不符合");
}

// The rows of the lines that do not concern the code are listed even when
// only failing rows are asked for.
void TXSXKFlt::DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const {
    TDebugResult all;
    DkFilter::DebugCheck(code, true, all);
    for (auto& row : all.Items) {
        const bool listed = showAll || row.Judge != kJudgePass || row.Value == kNotConcerned;
        result.add(std::move(row.Condition), std::move(row.Value), row.Judge, listed);
    }
}

}  // namespace cf::filters
