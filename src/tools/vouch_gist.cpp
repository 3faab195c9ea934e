/*
 * Describes the eleven bases in a table indexed by VouchBasis, and lets TVouchGist turn one basis
 * into candidate condition lines. BuildCandidates expands each family of a row over its value
 * range into "D|family:value" lines, with values_ recording the family and value at the same
 * index. MissCount measures usable draws either with the family's indicator or, for digit-set
 * bases, by counting the first three digits that lie in the family's set. GetVouchLine picks the
 * first line with no misses. The context is held by reference and read on every call.
 */
#include "tools/vouch_gist.h"

#include <algorithm>

#include "core/number/matching.h"
#include "core/number/reference_sets.h"

namespace cf::tools {

namespace {

// Where the digit sets of a basis come from; None for the indicator bases.
enum class DigitSets : std::uint8_t { None, Heat, Repeat, Neighbour };

// A basis is up to three families of lines "D|" family ":" value, the values
// running from `first` to `last`. A draw satisfies a line when its measure of
// the family (the indicator, or how many positions hold a digit of the
// family's set) equals the value.
struct BasisRow {
    std::string_view caption;
    std::string_view filter;
    DigitSets sets;
    std::array<std::string_view, 3> families;
    int first;
    int last;
};

constexpr std::string_view kCountFilter = "个数过滤";
constexpr std::string_view kValueFilter = "单值排除";
constexpr std::string_view kHistoryFilter = "历史个数";

// rowOf indexes this table by the enum value, so rows must stay in VouchBasis order. A row with
// first above last counts down: 3 to 0 gives the values 3, 2, 1, 0.
constexpr std::array<BasisRow, kVouchBasisCount> kBases = {{
    {"奇偶优化", kCountFilter, DigitSets::None, {"奇数个数"}, 3, 0},
    {"质合优化", kCountFilter, DigitSets::None, {"质数个数"}, 3, 0},
    {"大小优化", kCountFilter, DigitSets::None, {"大数个数"}, 3, 0},
    {"和数优化", kValueFilter, DigitSets::None, {"和数值"}, 0, 27},
    {"合值优化", kValueFilter, DigitSets::None, {"合值"}, 0, 9},
    {"跨度优化", kValueFilter, DigitSets::None, {"跨度值"}, 0, 9},
    {"码距优化", kValueFilter, DigitSets::None, {"码距值"}, 2, 16},
    {"012路优化", kCountFilter, DigitSets::None, {"0路个数", "1路个数", "2路个数"}, 3, 0},
    {"冷温热优化", kHistoryFilter, DigitSets::Heat, {"冷温热|1冷号个数", "冷温热|2温号个数", "冷温热|3热号个数"}, 3, 0},
    {"复隔中优化", kHistoryFilter, DigitSets::Repeat, {"复隔中|1复号个数", "复隔中|2隔号个数", "复隔中|3中号个数"}, 3,
     0},
    {"邻孤传优化", kHistoryFilter, DigitSets::Neighbour,
     {"邻孤传|1邻号个数", "邻孤传|2孤号个数", "邻孤传|3传号个数"}, 3, 0},
}};

const BasisRow& rowOf(VouchBasis basis) { return kBases[static_cast<std::size_t>(basis)]; }

// The three sets at the selected issue, in the class order of the lines.
std::array<std::string, 3> digitSetsOf(DigitSets source, const number::IndicatorContext& ctx) {
    // The neighbour sets depend only on the reference result; the heat and repeat sets use the
    // whole context. Indicator bases get three empty sets.
    switch (source) {
        case DigitSets::Heat: {
            auto s = number::HeatSets(ctx);
            return {std::move(s.cold), std::move(s.warm), std::move(s.hot)};
        }
        case DigitSets::Repeat: {
            auto s = number::RepeatSets(ctx);
            return {std::move(s.repeated), std::move(s.skipped), std::move(s.middle)};
        }
        case DigitSets::Neighbour: {
            auto s = number::NeighbourSets(ctx.referenceResult);
            return {std::move(s.neighbour), std::move(s.isolated), std::move(s.repeated)};
        }
        case DigitSets::None: break;
    }
    return {};
}

}  // namespace

std::array<VouchBasis, kVouchBasisCount> vouchBases() {
    std::array<VouchBasis, kVouchBasisCount> all{};
    // The enumerators run from 0 to 10 in box order, so the casts produce every basis once.
    for (int i = 0; i < kVouchBasisCount; ++i) all[static_cast<std::size_t>(i)] = static_cast<VouchBasis>(i);
    return all;
}

std::string_view vouchBasisCaption(VouchBasis basis) { return rowOf(basis).caption; }

std::optional<VouchBasis> findVouchBasis(std::string_view caption) {
    const auto it =
        std::find_if(kBases.begin(), kBases.end(), [caption](const auto& r) { return r.caption == caption; });
    if (it == kBases.end()) return std::nullopt;
    return static_cast<VouchBasis>(it - kBases.begin());
}

std::string_view vouchBasisFilter(VouchBasis basis) { return rowOf(basis).filter; }

int missCount(std::span<const number::Draw> history, std::string_view selectedIssue, const DrawTest& satisfies) {
    int missed = 0;
    for (const auto& draw : history) {
        // Draws at or after the selected issue, compared as text, and draws with no result are
        // skipped and do not count as misses.
        if (std::string_view(draw.issue) >= selectedIssue || draw.result.empty()) continue;
        // Counting stops at the first satisfying draw. If no draw satisfies the line, every usable
        // draw is counted.
        if (satisfies(draw.result)) break;
        ++missed;
    }
    return missed;
}

TVouchGist::TVouchGist(VouchBasis basis, const number::IndicatorContext& context)
    : basis_(basis), context_(context) {
    const auto& families = rowOf(basis).families;
    // All three family names are looked up, including empty ones. measure uses the indicator when
    // one is found and falls back to the digit set otherwise.
    for (std::size_t f = 0; f < families.size(); ++f) indicators_[f] = number::findIndicator(families[f]);
}

void TVouchGist::BuildCandidates() {
    const BasisRow& row = rowOf(basis_);
    sets_ = digitSetsOf(row.sets, context_);
    candidates_.clear();
    values_.clear();
    // The step follows the row's direction. For example, 码距优化 runs from 2 to 16 upward and gives
    // 15 lines, while 奇偶优化 runs from 3 to 0 downward and gives 4.
    const int step = row.first <= row.last ? 1 : -1;
    // Expansion stops at the first empty family, so 012路优化 gives 3 × 4 = 12 lines and
    // single-family rows give only their own range.
    for (std::size_t f = 0; f < row.families.size() && !row.families[f].empty(); ++f) {
        // The loop ends at last + step so that last itself is included: counting down from 3 to 0
        // stops at -1.
        for (int v = row.first; v != row.last + step; v += step) {
            candidates_.push_back({"D|" + std::string(row.families[f]) + ":" + std::to_string(v), 0});
            values_.push_back({f, v});
        }
    }
}

int TVouchGist::measure(std::size_t family, std::string_view result) const {
    if (const auto id = indicators_[family]) return number::indicatorValue(*id, result);
    // Only the first three characters are measured, so anything after the code is ignored.
    return number::countDigitsIn(result.substr(0, 3), sets_[family]);
}

int TVouchGist::MissCount(std::size_t index) const {
    // at() throws for an index past the list, for example before BuildCandidates has run.
    const Candidate c = values_.at(index);
    return missCount(context_.history, context_.selectedIssue,
                     [this, c](std::string_view result) { return measure(c.family, result) == c.value; });
}

const std::string& TVouchGist::GetVouchLine() {
    BuildCandidates();
    for (std::size_t i = 0; i < candidates_.size(); ++i) candidates_[i].missCount = MissCount(i);
    const auto first =
        std::find_if(candidates_.begin(), candidates_.end(), [](const auto& c) { return c.missCount == 0; });
    // The chosen line is kept in a member, so the returned reference stays valid until the next
    // call. It is empty when every candidate has misses.
    chosen_ = first == candidates_.end() ? std::string() : first->line;
    return chosen_;
}

}  // namespace cf::tools
