// The gists at issue 250101009 of a short history, worked out by hand. The
// usable draws, oldest first (the undrawn 001 and the draw of 009 itself do
// not count): 019 123 135 246 555 780 312. At 009 the reference result is
// 312 and the draw before it 780; the seven newest draws are the usable ones:
//   冷 46789  温 05  热 123     复 123  隔 078  中 4569     邻 04  孤 56789  传 123
// Per draw:           019 123 135 246 555 780 312
//   奇数个数            2   2   3   0   3   1   2
//   质数个数            1   3   3   1   3   1   3
//   大数个数            1   0   1   1   3   2   0
//   和数值             10   6   9  12  15  15   6
//   合值                0   6   9   2   5   5   6
//   跨度值              9   2   4   4   0   8   2
//   码距值              7   5   3   3   7  14   8
//   0路 / 1路 / 2路   2/1/0 1/1/1 1/1/1 1/1/1 0/0/3 1/1/1 1/1/1
//   温 / 热             1/1 0/3 1/2 0/1 3/0 1/0 0/3
//   隔                  1   0   0   0   0   3   0
//   孤                  1   0   1   1   3   2   0

#include "tools/vouch_gist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/vouch_history.h"

namespace cf::tools {
namespace {

// The list is built once as a function-local static and shared by every test here.
const std::vector<number::Draw>& history() {
    static const auto draws = test::drawsOf({{"250101001", ""},
                                             {"250101002", "019"},
                                             {"250101003", "123"},
                                             {"250101004", "135"},
                                             {"250101005", "246"},
                                             {"250101006", "555"},
                                             {"250101007", "780"},
                                             {"250101008", "312"},
                                             {"250101009", "468"}});
    return draws;
}

// chosen is the line met by 019, the oldest usable draw. candidates is how many lines the basis
// builds, and each spot check is a line with its expected miss count.
struct Case {
    const char* caption;
    const char* chosen;
    std::size_t candidates;
    int families;  // each has one line the oldest usable draw satisfies
    std::vector<rcdMissCount> spotChecks;
};

// The miss counts fit counting usable draws from the oldest until one meets the line. Odd count 3
// is first met by 135, after 019 and 123, giving 2. Sum 15 is first met by 555, giving 4. Sum 0 is
// never met, so it gets 7, the number of usable draws.
const Case kCases[] = {
    {"奇偶优化", "D|奇数个数:2", 4, 1, {{"D|奇数个数:3", 2}, {"D|奇数个数:1", 5}, {"D|奇数个数:0", 3}}},
    {"质合优化", "D|质数个数:1", 4, 1, {{"D|质数个数:3", 1}, {"D|质数个数:0", 7}}},
    {"大小优化", "D|大数个数:1", 4, 1, {{"D|大数个数:3", 4}, {"D|大数个数:2", 5}}},
    {"和数优化", "D|和数值:10", 28, 1, {{"D|和数值:0", 7}, {"D|和数值:15", 4}, {"D|和数值:6", 1}}},
    {"合值优化", "D|合值:0", 10, 1, {{"D|合值:5", 4}, {"D|合值:6", 1}}},
    {"跨度优化", "D|跨度值:9", 10, 1, {{"D|跨度值:0", 4}, {"D|跨度值:8", 5}}},
    {"码距优化", "D|码距值:7", 15, 1, {{"D|码距值:2", 7}, {"D|码距值:3", 2}, {"D|码距值:14", 5}}},
    {"012路优化", "D|0路个数:2", 12, 3, {{"D|0路个数:3", 7}, {"D|1路个数:0", 4}, {"D|2路个数:3", 4}}},
    {"冷温热优化", "D|冷温热|1冷号个数:1", 12, 3, {{"D|冷温热|2温号个数:3", 4}, {"D|冷温热|3热号个数:3", 1}}},
    {"复隔中优化", "D|复隔中|1复号个数:1", 12, 3, {{"D|复隔中|2隔号个数:3", 5}, {"D|复隔中|2隔号个数:0", 1}}},
    {"邻孤传优化", "D|邻孤传|1邻号个数:1", 12, 3, {{"D|邻孤传|2孤号个数:3", 4}, {"D|邻孤传|2孤号个数:2", 5}}},
};

// The number of zero-miss candidates must equal the number of families, since 019 meets exactly
// one line in each.
TEST(VouchGist, EachBasisChoosesTheLineOfTheOldestUsableDrawAndCountsMisses) {
    const auto context = test::contextAt(history(), "250101009");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.caption);
        const auto basis = findVouchBasis(c.caption);
        ASSERT_TRUE(basis);
        TVouchGist gist(*basis, context);
        EXPECT_EQ(gist.GetVouchLine(), c.chosen);
        const auto& candidates = gist.candidates();
        EXPECT_EQ(candidates.size(), c.candidates);
        EXPECT_EQ(std::count_if(candidates.begin(), candidates.end(), [](const auto& r) { return r.missCount == 0; }),
                  c.families);
        for (const auto& spot : c.spotChecks)
            EXPECT_NE(std::find(candidates.begin(), candidates.end(), spot), candidates.end()) << spot.line;
    }
}

// Odd counts run from 3 down to 0, and sums and distances run upward. Route lines are grouped by
// route with four counts each, so index 4 starts the 1-route group.
TEST(VouchGist, CandidateLinesRunInTheirFixedOrder) {
    const auto context = test::contextAt(history(), "250101009");
    const auto linesOf = [&context](VouchBasis basis) {
        TVouchGist gist(basis, context);
        gist.BuildCandidates();
        std::vector<std::string> lines;
        for (const auto& c : gist.candidates()) lines.push_back(c.line);
        return lines;
    };
    EXPECT_EQ(linesOf(VouchBasis::OddEven),
              (std::vector<std::string>{"D|奇数个数:3", "D|奇数个数:2", "D|奇数个数:1", "D|奇数个数:0"}));
    const auto route = linesOf(VouchBasis::Route012);
    EXPECT_EQ(route.front(), "D|0路个数:3");
    EXPECT_EQ(route[4], "D|1路个数:3");
    EXPECT_EQ(route.back(), "D|2路个数:0");
    const auto sums = linesOf(VouchBasis::Sum);
    EXPECT_EQ(sums.front(), "D|和数值:0");
    EXPECT_EQ(sums.back(), "D|和数值:27");
    const auto distances = linesOf(VouchBasis::Distance);
    EXPECT_EQ(distances.front(), "D|码距值:2");
    EXPECT_EQ(distances.back(), "D|码距值:16");
}

// BuildCandidates is called before digitSets is read. A basis without digit sets, such as Sum,
// leaves all three strings empty.
TEST(VouchGist, DigitSetBasesTakeTheirSetsAtTheSelectedIssue) {
    const auto context = test::contextAt(history(), "250101009");
    const auto setsOf = [&context](VouchBasis basis) {
        TVouchGist gist(basis, context);
        gist.BuildCandidates();
        return gist.digitSets();
    };
    using Sets = std::array<std::string, 3>;
    EXPECT_EQ(setsOf(VouchBasis::Heat), (Sets{"46789", "05", "123"}));
    EXPECT_EQ(setsOf(VouchBasis::Repeat), (Sets{"123", "078", "4569"}));
    EXPECT_EQ(setsOf(VouchBasis::Neighbour), (Sets{"04", "56789", "123"}));
    EXPECT_EQ(setsOf(VouchBasis::Sum), Sets{});
}

// Draws at or after the selected issue and undrawn records never count,
// wherever they stand in the history.
TEST(VouchGist, MissCountSkipsLaterAndUndrawnRecords) {
    // At issue 004, 009 is later and 001 undrawn, so the usable draws are 555 and then 135. Sum 15
    // misses 0, sum 9 misses 1, and sum 0 misses 2. At issue 001 nothing is usable, so the count
    // is 0.
    const auto draws = test::drawsOf({{"250101009", "555"}, {"250101001", ""}, {"250101002", "555"},
                                      {"250101003", "135"}, {"250101004", "000"}});
    const auto sumIs = [](int sum) {
        return [sum](std::string_view result) { return number::IndicatorValue("和数值", result) == sum; };
    };
    EXPECT_EQ(missCount(draws, "250101004", sumIs(15)), 0);
    EXPECT_EQ(missCount(draws, "250101004", sumIs(9)), 1);
    EXPECT_EQ(missCount(draws, "250101004", sumIs(0)), 2);
    EXPECT_EQ(missCount(draws, "250101001", sumIs(15)), 0);
}

// Every basis round-trips through its caption, and the combined name maps to no basis.
TEST(VouchGist, BasesAreFoundByCaption) {
    for (const auto basis : vouchBases()) EXPECT_EQ(findVouchBasis(vouchBasisCaption(basis)), basis);
    EXPECT_EQ(vouchBasisCaption(VouchBasis::Route012), "012路优化");
    EXPECT_EQ(vouchBasisFilter(VouchBasis::Route012), "个数过滤");
    EXPECT_EQ(vouchBasisFilter(VouchBasis::Distance), "单值排除");
    EXPECT_EQ(vouchBasisFilter(VouchBasis::Neighbour), "历史个数");
    EXPECT_FALSE(findVouchBasis("综合优化"));
}

}  // namespace
}  // namespace cf::tools
