#pragma once
// The recommendation bases ("荐号依据") and their gists. A basis offers
// candidate condition lines in a fixed order; the gist counts for each line
// how many usable draws before the selected issue, oldest first, come before
// the first draw satisfying it (its miss count), and chooses the first line
// that no draw is missing, i.e. the one describing the oldest usable draw.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/number/draw.h"
#include "core/number/indicator.h"
#include "core/number/indicator_context.h"

namespace cf::tools {

// In check box order, chk1 to chk11.
enum class VouchBasis : std::uint8_t {
    OddEven,         // 奇偶优化
    PrimeComposite,  // 质合优化
    BigSmall,        // 大小优化
    Sum,             // 和数优化
    SumTail,         // 合值优化
    Span,            // 跨度优化
    Distance,        // 码距优化
    Route012,        // 012路优化
    Heat,            // 冷温热优化
    Repeat,          // 复隔中优化
    Neighbour,       // 邻孤传优化
};

inline constexpr int kVouchBasisCount = 11;

// Every basis in check box order.
std::array<VouchBasis, kVouchBasisCount> vouchBases();
// The check box caption ("奇偶优化" ...).
std::string_view vouchBasisCaption(VouchBasis basis);
std::optional<VouchBasis> findVouchBasis(std::string_view caption);
// The filter that receives the basis's line: "个数过滤", "单值排除" or "历史个数".
std::string_view vouchBasisFilter(VouchBasis basis);

// One candidate line with its miss count.
struct rcdMissCount {
    std::string line;
    int missCount = 0;
    bool operator==(const rcdMissCount&) const = default;
};
using TArrMissCount = std::vector<rcdMissCount>;

// Whether a drawn result satisfies a candidate line.
using DrawTest = std::function<bool(std::string_view result)>;

// How many usable draws (issue text below `selectedIssue`, result not empty),
// in history order, precede the first one `satisfies`; all of them when none
// does.
int missCount(std::span<const number::Draw> history, std::string_view selectedIssue, const DrawTest& satisfies);

class TVouchGist {
public:
    // The context names the selected issue, its reference result and the
    // history; it must outlive the gist.
    TVouchGist(VouchBasis basis, const number::IndicatorContext& context);

    // Fills the candidate list in its fixed order with miss counts 0; the
    // digit-set bases first take their three sets at the selected issue.
    void BuildCandidates();
    // The miss count of the candidate at `index` of the list.
    int MissCount(std::size_t index) const;
    // Builds the candidates, counts their misses and returns the chosen
    // line: the first with no miss, empty when every line has misses.
    const std::string& GetVouchLine();

    const TArrMissCount& candidates() const { return candidates_; }
    // The cold/warm/hot, repeat/skip/middle or neighbour/lone/carried sets
    // in class order; empty for the other bases.
    const std::array<std::string, 3>& digitSets() const { return sets_; }
    const std::string& chosenLine() const { return chosen_; }

private:
    // Which family and value of the basis a candidate line stands for.
    struct Candidate {
        std::size_t family = 0;
        int value = 0;
    };
    int measure(std::size_t family, std::string_view result) const;

    VouchBasis basis_;
    const number::IndicatorContext& context_;
    std::array<std::optional<number::IndicatorId>, 3> indicators_;  // of the indicator families
    std::array<std::string, 3> sets_;
    TArrMissCount candidates_;
    std::vector<Candidate> values_;
    std::string chosen_;
};

}  // namespace cf::tools
