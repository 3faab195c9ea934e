// Random selection: the target count from the amount and the four scopes,
// with a scripted random source.

#include "tools/rand_select.h"

#include <gtest/gtest.h>

#include <deque>

namespace cf::tools {
namespace {

// Builds b1 to b<count> from 1-based positions, so a kept name shows which position was selected.
bets::CodeList numbered(int count, const char* prefix = "b") {
    bets::CodeList bets;
    for (int i = 1; i <= count; ++i) bets.push_back(prefix + std::to_string(i));
    return bets;
}

// Answers from a script, recording each range asked for; the lowest value once the script is used up.
struct ScriptedRandom {
    std::deque<int> answers;
    std::vector<std::pair<int, int>> asked;
    // The lambda captures this, so the ScriptedRandom must outlive every use of the returned
    // source. Each call logs its (lo, hi) before answering.
    bets::RandomInt source() {
        return [this](int lo, int hi) {
            asked.emplace_back(lo, hi);
            // With no script, every draw picks the lowest index, which keeps scopes without
            // answers deterministic.
            if (answers.empty()) return lo;
            const int value = answers.front();
            answers.pop_front();
            return value;
        };
    }
};

TEST(RandSelect, TargetCountFromTheAmount) {
    struct Case {
        const char* amount;
        int count;  // -1: refused
    };
    // The accepted amounts are halved and rounded down: 7 gives 3, 1 gives 0, and 2000 and 2001
    // both give 1000. Surrounding spaces are allowed, but fractions, exponents, signs, empty text,
    // letters and values too large for an int are refused.
    const Case cases[] = {
        {"2000", 1000}, {"2001", 1000}, {"7", 3}, {"1", 0}, {"0", 0}, {" 10 ", 5},
        {"12.5", -1},   {"", -1},       {"abc", -1}, {"-4", -1}, {"1e3", -1}, {"99999999999999999999", -1},
    };
    ScriptedRandom random;
    for (const auto& c : cases) {
        const auto target = targetCount({true, c.amount, RandScope::Uniform}, 5000, random.source());
        if (c.count < 0) {
            EXPECT_FALSE(target.status.ok()) << c.amount;
            EXPECT_EQ(target.status.message(), kBadAmount) << c.amount;
        } else {
            EXPECT_TRUE(target.status.ok()) << c.amount;
            EXPECT_EQ(target.count, c.count) << c.amount;
        }
    }
    // When the amount is used, no random draw is ever requested.
    EXPECT_TRUE(random.asked.empty());
}

TEST(RandSelect, WithoutLimitTheTargetIsRandomBelowTheBetCount) {
    // With 6 bets the single draw asks for 0..5, and the scripted 4 becomes the count.
    ScriptedRandom random{{4}, {}};
    const auto target = targetCount({false, "12.5", RandScope::Uniform}, 6, random.source());
    ASSERT_TRUE(target.status.ok());  // the amount is not read
    EXPECT_EQ(target.count, 4);
    EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 5}}));
    EXPECT_EQ(targetCount({false, "", RandScope::Uniform}, 0, random.source()).count, 0);
    EXPECT_EQ(random.asked.size(), 1u);  // no bets: nothing to draw from
}

TEST(RandSelect, ScopesKeepTheirBets) {
    struct Case {
        const char* name;
        int bets;
        int target;
        RandScope scope;
        bets::CodeList kept;
    };
    // In the odd-then-uniform case, the 9 bets give odd positions b1 b3 b5 b7 b9. Five bets for a
    // target of 2 gives step 5/2 = 2, so the picks are b1 and b5. In the uniform step-3 case, 10/3
    // = 3 gives b1, b4 and b7.
    const Case cases[] = {
        {"odd b1..b6 for 3", 6, 3, RandScope::Odd, {"b1", "b3", "b5"}},
        {"even b1..b6 for 3", 6, 3, RandScope::Even, {"b2", "b4", "b6"}},
        {"odd then uniform", 9, 2, RandScope::Odd, {"b1", "b5"}},  // b1 b3 b5 b7 b9, step 2
        {"uniform step 3", 10, 3, RandScope::Uniform, {"b1", "b4", "b7"}},
        {"uniform at most n", 7, 3, RandScope::Uniform, {"b1", "b3", "b5"}},  // step 2 would give 4
        {"uniform fewer than n", 4, 1000, RandScope::Uniform, {"b1", "b2", "b3", "b4"}},
        {"odd fewer than n", 5, 1000, RandScope::Odd, {"b1", "b3", "b5"}},
        {"random fewer than n", 3, 5, RandScope::Random, {"b1", "b2", "b3"}},
        {"empty", 0, 3, RandScope::Uniform, {}},
    };
    for (const auto& c : cases) {
        ScriptedRandom random;
        EXPECT_EQ(selectBets(numbered(c.bets), c.target, c.scope, random.source()), c.kept) << c.name;
    }
}

TEST(RandSelect, TargetZeroKeepsNoBetsUnderEveryScope) {
    for (const auto scope : {RandScope::Uniform, RandScope::Odd, RandScope::Even, RandScope::Random}) {
        ScriptedRandom random;
        EXPECT_EQ(selectBets(numbered(5), 0, scope, random.source()), bets::CodeList{});
    }
}

TEST(RandSelect, RandomScopeRemovesTheDrawnBetsUntilTheTargetRemains) {
    // The draws index the bets still remaining. Index 1 of b1..b6 removes b2, index 3 of b1 b3 b4
    // b5 b6 removes b5, and index 0 then removes b1, leaving b3 b4 b6.
    ScriptedRandom random{{1, 3, 0}, {}};
    EXPECT_EQ(selectBets(numbered(6), 3, RandScope::Random, random.source()), (bets::CodeList{"b3", "b4", "b6"}));
    // Each draw is among the bets remaining: 6, then 5, then 4.
    EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 5}, {0, 4}, {0, 3}}));
}

TEST(RandSelect, SelectionRefusesABadAmountAndKeepsOrder) {
    ScriptedRandom random;
    const auto refused = randomSelect(numbered(6), {true, "12.5", RandScope::Uniform}, random.source());
    EXPECT_FALSE(refused.status.ok());
    EXPECT_EQ(refused.status.message(), kBadAmount);
    // An amount of 2001 gives 1000 bets out of 2500, so the step is 2500/1000 = 2 and the kept
    // bets are b1, b3 and so on up to b1999.
    const auto kept = randomSelect(numbered(2500), {true, "2001", RandScope::Uniform}, random.source());
    ASSERT_TRUE(kept.status.ok());
    ASSERT_EQ(kept.kept.size(), 1000u);
    EXPECT_EQ(kept.kept.front(), "b1");
    EXPECT_EQ(kept.kept.back(), "b1999");  // step 2
}

TEST(RandSelect, DoneMessage) {
    // The count is set inside fixed text whose lines are joined with CR LF.
    EXPECT_EQ(randSelectDoneMessage(12),
              "随机选注完成！\r\n经随机选注后注数为：12 注\r\n\r\n随机选注后的投注结果将无法保证中奖，请谨慎使用！");
}

}  // namespace
}  // namespace cf::tools
