/*
 * Picks a subset of the bet result. targetCount turns the settings into a number of bets, taken
 * either from the amount or from the random source. selectBets then applies the chosen scope to
 * the list in its order. randomSelect runs the two in that order and stops at the first failure;
 * the same random source may be called by both steps.
 */
#include "tools/rand_select.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "base/trim.h"
#include "core/bets/chip_in.h"

namespace cf::tools {

namespace {

// A whole number of yuan, blanks around it allowed; no sign, no fraction.
std::optional<long long> wholeAmount(std::string_view text) {
    // Only blanks and tabs are trimmed; from_chars refuses a leading "+", and a "-" gives a
    // negative value that is rejected below.
    const std::string_view digits = base::trimmedView(text, " \t");
    if (digits.empty()) return std::nullopt;
    long long value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Values beyond long long fail inside from_chars, and trailing text such as "20.5" leaves end
    // short of the string.
    if (ec != std::errc() || end != digits.data() + digits.size() || value < 0) return std::nullopt;
    return value;
}

// The bets at odd (`parity` 1) or even (`parity` 0) serial numbers counted from 1.
bets::CodeList bySerialParity(const bets::CodeList& bets, size_t parity) {
    bets::CodeList kept;
    for (size_t i = 0; i < bets.size(); ++i) {
        // The serial is i + 1, so parity 1 keeps indices 0, 2, 4 and so on.
        if ((i + 1) % 2 == parity) kept.push_back(bets[i]);
    }
    return kept;
}

bets::CodeList uniformly(const bets::CodeList& bets, size_t target) {
    if (target == 0) return {};
    // Example: 10 bets with target 3 give step 3 and indices 0, 3, 6; a target above the size
    // gives step 1 and keeps every bet.
    const size_t step = std::max<size_t>(1, bets.size() / target);
    bets::CodeList kept;
    for (size_t i = 0; i < bets.size() && kept.size() < target; i += step) kept.push_back(bets[i]);
    return kept;
}

bets::CodeList randomly(bets::CodeList bets, size_t target, const bets::RandomInt& random) {
    while (bets.size() > target) {
        const int at = random(0, static_cast<int>(bets.size()) - 1);
        // The clamp keeps the erase inside the list even when the random source returns a value
        // out of range.
        bets.erase(bets.begin() + std::clamp(at, 0, static_cast<int>(bets.size()) - 1));
    }
    return bets;
}

}  // namespace

TargetCount targetCount(const RandSelectSettings& settings, int betCount, const bets::RandomInt& random) {
    // Without the money limit, the count comes from the random source and needs no validation.
    if (!settings.moneyLimit) return {base::Status::success(), betCount > 0 ? random(0, betCount - 1) : 0};
    const auto amount = wholeAmount(settings.amount);
    if (!amount) return {base::Status::failure(std::string(kBadAmount)), 0};
    // Integer division drops any remainder smaller than one bet's price.
    const long long count = *amount / bets::kBetPrice;
    // Capped at the int maximum so that a very large amount cannot overflow the count.
    return {base::Status::success(), static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()))};
}

bets::CodeList selectBets(const bets::CodeList& bets, int target, RandScope scope, const bets::RandomInt& random) {
    // Negative targets become 0: uniformly then returns nothing, and randomly erases every bet.
    const size_t n = static_cast<size_t>(std::max(target, 0));
    switch (scope) {
    case RandScope::Uniform: return uniformly(bets, n);
    case RandScope::Odd: return uniformly(bySerialParity(bets, 1), n);
    case RandScope::Even: return uniformly(bySerialParity(bets, 0), n);
    case RandScope::Random: return randomly(bets, n, random);
    }
    return {};
}

RandSelectResult randomSelect(const bets::CodeList& bets, const RandSelectSettings& settings,
                              const bets::RandomInt& random) {
    const auto target = targetCount(settings, static_cast<int>(bets.size()), random);
    // A refused amount returns no bets and makes no selection.
    if (!target.status) return {target.status, {}};
    return {base::Status::success(), selectBets(bets, target.count, settings.scope, random)};
}

std::string randSelectDoneMessage(int count) {
    return "随机选注完成！\r\n经随机选注后注数为：" + std::to_string(count) + " 注" + "\r\n\r\n" +
           "随机选注后的投注结果将无法保证中奖，请谨慎使用！";
}

}  // namespace cf::tools
