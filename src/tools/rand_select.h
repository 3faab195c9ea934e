#pragma once
// Random selection ("随机选注"): a subset of the bet result, as many bets as
// an amount pays for (or a random number of them), picked by one of four scopes.

#include <string>
#include <string_view>

#include "base/status.h"
#include "core/bets/code_conversions.h"
#include "core/bets/digit_selection.h"

namespace cf::tools {

inline constexpr std::string_view kBadAmount = "对不起，请正确设置投注金额！";
inline constexpr std::string_view kRandSelectSection = "frmRandSelect";
inline constexpr std::string_view kDefaultAmount = "2000";

enum class RandScope {
    Uniform,  // 从所有投注结果中均匀选择
    Odd,      // 从所有奇数序号投注结果中选择
    Even,     // 从所有偶数序号投注结果中选择
    Random,   // 从所有投注结果中随机选择
};

struct RandSelectSettings {
    bool moneyLimit = true;
    std::string amount{kDefaultAmount};
    RandScope scope = RandScope::Uniform;
};

struct [[nodiscard]] TargetCount {
    base::Status status;
    int count = 0;
};

// With the money limit, the bets the amount pays for (2 yuan each, the rest
// dropped); an amount that is not a whole number of at least 0 is refused
// with kBadAmount. Without it, a random number from 0 to betCount - 1 (0 for
// no bets).
TargetCount targetCount(const RandSelectSettings& settings, int betCount, const bets::RandomInt& random);

// At most `target` bets of `bets`, in their order. The uniform scope keeps
// every step-th bet (step = size / target, at least 1); the odd and even
// scopes first keep the bets of odd or even serial numbers (from 1), then
// continue uniformly; the random scope removes random bets until `target`
// remain. A target of 0 (or below) keeps no bets under every scope.
bets::CodeList selectBets(const bets::CodeList& bets, int target, RandScope scope, const bets::RandomInt& random);

struct [[nodiscard]] RandSelectResult {
    base::Status status;
    bets::CodeList kept;
};

// "开始选注": the target count, then the selection.
RandSelectResult randomSelect(const bets::CodeList& bets, const RandSelectSettings& settings,
                              const bets::RandomInt& random);

// The information shown when the selection is done.
std::string randSelectDoneMessage(int count);

}  // namespace cf::tools
