#include "core/filters/kinds/xsxk_flt.h"

#include <algorithm>

#include "core/filters/kinds/body_text.h"
#include "core/number/matching.h"

namespace cf::filters {

namespace {

constexpr std::string_view kNotConcerned = "(空)";

bool isPosition(char c) { return c >= '1' && c <= '3'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Single digits, empty items (nothing ticked) aside.
bool areDigits(std::string_view list) {
    const auto items = number::splitList(list);
    return std::all_of(items.begin(), items.end(),
                       [](std::string_view item) { return item.empty() || (item.size() == 1 && isDigit(item[0])); });
}

// "A" p ":" d r "B" q ":" digits
bool isXsxkBody(std::string_view b) {
    return b.size() >= 8 && b[0] == 'A' && isPosition(b[1]) && b[2] == ':' && isDigit(b[3]) &&
           (b[4] == 'S' || b[4] == 'K') && b[5] == 'B' && isPosition(b[6]) && b[7] == ':' && areDigits(b.substr(8));
}

}  // namespace

TXSXKFlt::TXSXKFlt() : DkFilter("号码生克") {}

std::optional<TXSXKSet> TXSXKFlt::readBody(std::string_view body) const {
    if (!isXsxkBody(body)) return std::nullopt;
    return TXSXKSet{.digitA = std::string(1, body[3]),
                    .bDigits = std::string(body.substr(8)),
                    .relation = std::string(1, body[4]),
                    .positionA = body[1] - '0',
                    .positionB = body[6] - '0'};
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
