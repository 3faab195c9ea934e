// The recommendation: which filters the ticked bases build, and the codes
// that pass them.

#include "tools/smart_vouch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/number/indicator.h"
#include "tools/vouch_history.h"

namespace cf::tools {
namespace {

using Filters = std::vector<VouchFilter>;

// The array is value-initialised, so only the listed bases are ticked, indexed by their enum
// value.
VouchBases only(std::initializer_list<VouchBasis> bases) {
    VouchBases ticks{};
    for (const auto b : bases) ticks[static_cast<std::size_t>(b)] = true;
    return ticks;
}

// Each call uses a fresh TSmartVouch. EXPECT rather than ASSERT lets a failed recommendation still
// return whatever filters were built, so the comparison shows them.
Filters generatedAt(const std::vector<number::Draw>& draws, const std::string& issue, const VouchBases& bases) {
    TSmartVouch vouch;
    vouch.Bases = bases;
    const auto context = test::contextAt(draws, issue);
    EXPECT_TRUE(vouch.Recommend(context));
    return vouch.GeneratedFilters();
}

// Ticking Sum before OddEven still puts the count filter first, so the order of the filters is
// fixed, not the order in which bases are listed.
TEST(SmartVouch, GeneratedFiltersFollowTheOldestUsableDraw) {
    // One usable draw: 123 has two odd digits; the draw at the selected issue does not count.
    EXPECT_EQ(generatedAt(test::drawsOf({{"250101001", "123"}, {"250101002", "135"}}), "250101002",
                          only({VouchBasis::OddEven})),
              (Filters{{"个数过滤", "D|奇数个数:2;"}}));
    // 135 is older than 246.
    EXPECT_EQ(generatedAt(test::drawsOf({{"250101001", "135"}, {"250101002", "246"}}), "250101003",
                          only({VouchBasis::OddEven})),
              (Filters{{"个数过滤", "D|奇数个数:3;"}}));
    // Both 0 and 9 leave no remainder modulo 3, which gives the line's count of 2.
    EXPECT_EQ(generatedAt(test::drawsOf({{"250101001", "019"}}), "250101003", only({VouchBasis::Route012})),
              (Filters{{"个数过滤", "D|0路个数:2;"}}));
    // Two families, each line in box order within its filter.
    EXPECT_EQ(generatedAt(test::drawsOf({{"250101001", "049"}}), "250101002",
                          only({VouchBasis::Sum, VouchBasis::OddEven})),
              (Filters{{"个数过滤", "D|奇数个数:1;"}, {"单值排除", "D|和数值:13;"}}));
}

// 001 is undrawn and 002 is the selected issue, so no draw is usable. Within a filter the lines
// are joined after a ';', and the filters come in one fixed order.
TEST(SmartVouch, WithoutUsableDrawsEveryBasisTakesItsFirstCandidate) {
    VouchBases all;
    all.fill(true);
    const auto draws = test::drawsOf({{"250101001", ""}, {"250101002", "123"}});
    EXPECT_EQ(generatedAt(draws, "250101002", all),
              (Filters{{"个数过滤", "D|奇数个数:3;D|质数个数:3;D|大数个数:3;D|0路个数:3;"},
                       {"单值排除", "D|和数值:0;D|合值:0;D|跨度值:0;D|码距值:2;"},
                       {"历史个数", "D|冷温热|1冷号个数:3;D|复隔中|1复号个数:3;D|邻孤传|1邻号个数:3;"}}));
}

// Three usable draws exist here, and 019 is the oldest. Its odd count and sum are the values the
// generated lines exclude.
TEST(SmartVouch, RecommendsTheCodesEveryFilterPasses) {
    const auto draws = test::drawsOf({{"250101001", "019"}, {"250101002", "123"}, {"250101003", "780"}});
    const auto context = test::contextAt(draws, "250101004");
    TSmartVouch vouch;
    vouch.Bases = only({VouchBasis::OddEven, VouchBasis::Sum});
    ASSERT_TRUE(vouch.Recommend(context));
    const auto& codes = vouch.Result();
    ASSERT_FALSE(codes.empty());
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    const auto value = [](const char* name, const std::string& code) { return number::IndicatorValue(name, code); };
    for (const auto& code : codes) {
        SCOPED_TRACE(code);
        EXPECT_NE(value("奇数个数", code), 2);  // D|奇数个数:2 of 019
        EXPECT_NE(value("和数值", code), 10);   // D|和数值:10 of 019
        EXPECT_GE(value("和数值", code), 8);    // the common filter
        EXPECT_LE(value("跨度值", code), 8);
        EXPECT_GE(value("码距值", code), 4);
    }
    // 历史开奖's 差值两码 removes the codes with the differences of 123 (-1, -1);
    // the same digits in another order pass.
    const auto has = [&codes](const char* code) { return std::count(codes.begin(), codes.end(), code) == 1; };
    // Each removed code climbs one digit at a time as 123 does, while its kept partner has the
    // same digits with the last two swapped.
    for (const auto& [removed, kept] : {std::pair{"234", "243"}, {"456", "465"}, {"678", "687"}}) {
        EXPECT_FALSE(has(removed)) << removed;
        EXPECT_TRUE(has(kept)) << kept;
    }
}

TEST(SmartVouch, NoBasisIsRefusedAndKeepsTheResult) {
    const auto draws = test::drawsOf({{"250101001", "019"}, {"250101002", "123"}});
    const auto context = test::contextAt(draws, "250101003");
    TSmartVouch vouch;
    vouch.Bases = only({VouchBasis::Span});
    ASSERT_TRUE(vouch.Recommend(context));
    const auto before = vouch.Result();
    vouch.Bases = {};
    const auto refused = vouch.Recommend(context);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.message(), "至少要选择一个荐号依据");
    EXPECT_EQ(vouch.Result(), before);
    // After the day's last issue no issue is selected: nothing to recommend for.
    vouch.Bases = only({VouchBasis::Span});
    const auto noIssue = vouch.Recommend(test::contextAt(draws, ""));
    EXPECT_EQ(noIssue.message(), "请选择当前投注的期号。");
    EXPECT_EQ(vouch.Result(), before);
}

// RemoveCodes returns only the count actually deleted: 019 is not in the result, so 2 of the 3 are
// removed.
TEST(SmartVouch, RemoveCodesDeletesTheCodesFound) {
    const auto draws = test::drawsOf({{"250101001", "019"}});
    const auto context = test::contextAt(draws, "250101002");
    TSmartVouch vouch;
    vouch.Bases = only({VouchBasis::BigSmall});
    ASSERT_TRUE(vouch.Recommend(context));
    auto expected = vouch.Result();
    ASSERT_GE(expected.size(), 3u);
    const bets::CodeList removed = {expected[0], expected[2], "019"};  // 019 was never recommended
    // The later index is erased first so that the earlier one still points at the same code.
    expected.erase(expected.begin() + 2);
    expected.erase(expected.begin());
    EXPECT_EQ(vouch.RemoveCodes(removed), 2);
    EXPECT_EQ(vouch.Result(), expected);
    vouch.ClearResult();
    EXPECT_TRUE(vouch.Result().empty());
}

}  // namespace
}  // namespace cf::tools
