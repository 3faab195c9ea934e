// The walk-forward backtest: the summary figures, which issues are walked and
// in what order, the context each issue's filters see, the question asked
// once, and cancelling.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/backtest.h"
#include "support/fake_dialogs.h"

namespace cf::analysis {
namespace {

// Builds one BacktestIssue per character of hits, named by its index, with drawn code "000", the
// kept count from the same index of kept, and a hit for '1'. kept must be at least as long as
// hits, or the index runs past its end.
std::vector<BacktestIssue> issuesOf(const std::string& hits, const std::vector<int>& kept) {
    std::vector<BacktestIssue> issues;
    for (std::size_t i = 0; i < hits.size(); ++i) issues.push_back({std::to_string(i), "000", kept[i], hits[i] == '1'});
    return issues;
}

// Each row gives a walk and the figures summarize must report. For example, "0010001" with kept 5
// to 11, price 2 and prize 1000 has 2 hits in 7, mean kept 56 / 7 = 8, a longest run of three
// misses, cost 56 × 2 = 112, gain 2 × 1000 = 2000 and balance 2000 - 112 = 1888.
TEST(BacktestSummary, FiguresOfATableOfWalks) {
    const struct {
        std::string hits;  // one character per issue, oldest first
        std::vector<int> kept;
        int price, prize;
        double hitRate, meanKept;
        int maxKept, longestMissRun;
        // The rows bear out cost as total kept times price, gain as hits times prize and balance
        // as gain minus cost. The empty walk expects zero for every figure, hit rate and mean
        // included.
        long long cost, gain, balance;
    } cases[] = {
        {"", {}, 2, 1000, 0, 0, 0, 0, 0, 0, 0},
        {"1", {10}, 2, 1000, 1, 10, 10, 0, 20, 1000, 980},
        {"0", {700}, 2, 1000, 0, 700, 700, 1, 1400, 0, -1400},
        {"0010001", {5, 6, 7, 8, 9, 10, 11}, 2, 1000, 2.0 / 7, 8, 11, 3, 112, 2000, 1888},
        {"1000110", {100, 100, 100, 100, 100, 100, 0}, 3, 500, 3.0 / 7, 600.0 / 7, 100, 3, 1800, 1500, -300},
        {"0001", {1000, 1000, 1000, 1000}, 2, 1000, 0.25, 1000, 1000, 3, 8000, 1000, -7000},
    };
    for (const auto& c : cases) {
        // Each expectation streams the hits string, so a failure names the row it came from.
        const auto s = summarize(issuesOf(c.hits, c.kept), c.price, c.prize);
        EXPECT_EQ(s.issues, static_cast<int>(c.hits.size())) << c.hits;
        EXPECT_DOUBLE_EQ(s.hitRate, c.hitRate) << c.hits;
        EXPECT_DOUBLE_EQ(s.meanKept, c.meanKept) << c.hits;
        EXPECT_EQ(s.maxKept, c.maxKept) << c.hits;
        EXPECT_EQ(s.longestMissRun, c.longestMissRun) << c.hits;
        EXPECT_EQ(s.cost, c.cost) << c.hits;
        EXPECT_EQ(s.gain, c.gain) << c.hits;
        EXPECT_EQ(s.balance(), c.balance) << c.hits;
    }
}

// Six drawn issues whose results repeat in pairs, then an undrawn one. With
// 历史开奖 removing the previous draw's code, an issue misses exactly when
// it repeats the draw before it, so the hits show each issue's context.
class BacktestWalk : public ::testing::Test {
protected:
    // The last issue has an empty result, so it counts as undrawn. walked() shows only the last
    // three characters of each issue, so "250101004" appears as "004".
    std::vector<number::Draw> draws_ = {
        {"250101001", "123", "", "2025-01-01 09:08:00"}, {"250101002", "123", "", "2025-01-01 09:18:00"},
        {"250101003", "456", "", "2025-01-01 09:28:00"}, {"250101004", "789", "", "2025-01-01 09:38:00"},
        {"250101005", "789", "", "2025-01-01 09:48:00"}, {"250101006", "012", "", "2025-01-01 09:58:00"},
        {"250101007", "", "", "2025-01-01 10:08:00"},
    };
    // The context reads draws_, so draws_ must be declared before it to be initialised first.
    // run() changes only its selectedIssue.
    number::IndicatorContext context_{"", "", draws_};
    filters::TFilterFactory3D factory_;
    test::FakeProgress progress_;
    std::vector<std::string> questions_;
    bool answer_ = true;

    // This is the factory's only filter. Per the class comment it removes the previous draw's
    // code, which makes a repeat the one way to miss.
    BacktestWalk() { factory_.CreateFilter("历史开奖").Settings = "D|R|所有开奖:1"; }

    // Each call records every question in questions_ and answers with answer_, so a test can count
    // questions and choose to go on or stop. progress_ is shared by all calls in a test.
    BacktestResult run(int draws, const std::string& selected = "") {
        context_.selectedIssue = selected;
        BacktestSettings settings;
        settings.draws = draws;
        auto ask = [this](const std::string& q) {
            questions_.push_back(q);
            return answer_;
        };
        return runBacktest(factory_, context_, settings, ask, {}, progress_);
    }

    // Renders each walked issue as its last three digits, a colon, the drawn code, then "+" for a
    // hit or "-" for a miss and a space, e.g. "005:789- ".
    static std::string walked(const BacktestResult& r) {
        std::string text;
        for (const auto& i : r.issues) text += i.issue.substr(6) + ":" + i.drawn + (i.hit ? "+" : "-") + " ";
        return text;
    }
};

TEST_F(BacktestWalk, WalksTheNewestDrawnIssuesOldestFirstEachWithItsOwnContext) {
    // With three issues and nothing selected, the walk ends at 006, the last drawn issue before
    // the undrawn 007. Issue 005 misses because it repeats 004's 789.
    const auto all = run(3);
    ASSERT_TRUE(all.ok()) << all.message;
    EXPECT_EQ(walked(all), "004:789+ 005:789- 006:012+ ") << "no selected issue: up to the next, undrawn one";
    // Issue 005 keeps 999 codes: the filter removed one code, which here is the drawn one.
    EXPECT_EQ(all.issues[1].kept, 999);
    EXPECT_EQ(all.summary.hits, 2);

    // Selecting 004 walks the two issues before it, and 002 misses because it repeats 001.
    EXPECT_EQ(walked(run(2, "250101004")), "002:123- 003:456+ ") << "only issues before the selected one";
    EXPECT_EQ(walked(run(2, "250101007")), walked(run(2))) << "selecting the undrawn issue changes nothing";
}

TEST_F(BacktestWalk, MoreIssuesThanTheHistoryWalksWhatThereIs) {
    // Asking for fifty issues walks all six drawn ones.
    const auto r = run(50);
    EXPECT_EQ(walked(r), "001:123+ 002:123- 003:456+ 004:789+ 005:789- 006:012+ ");
    // Issue 001 has no draw before it, so the filter cannot apply there and the question goes to
    // ask. answer_ is true, so the run goes on and stays ok.
    EXPECT_TRUE(r.ok()) << "the first issue, with no draw before it, asked: " << r.message;
    EXPECT_EQ(r.summary.issues, 6);
    EXPECT_EQ(r.issues.front().kept, 1000) << "the refused filter removes nothing";
    // The progress range is the number of issues walked, not the number asked for, and the bar is
    // hidden again once the walk ends.
    EXPECT_EQ(progress_.maximum, 6);
    EXPECT_FALSE(progress_.visible);

    // With the first issue selected, no drawn issue lies before it, so the run fails with this
    // message instead of walking nothing.
    EXPECT_EQ(run(5, "250101001").message, "所选期号之前没有开奖数据，无法回测！");
}

TEST_F(BacktestWalk, AnInvalidFilterIsAskedAboutOnceAndTheAnswerHolds) {
    // Adds a second filter with these settings, which the test name treats as invalid for the
    // walk.
    factory_.CreateFilter("3D变换").Settings = "D|H|2D:7";
    const auto goneOn = run(4);
    // One question covers all four issues: the answer is reused rather than asked for each issue.
    EXPECT_EQ(questions_.size(), 1u) << "one question for four issues";
    EXPECT_EQ(goneOn.issues.size(), 4u);

    questions_.clear();
    // Refusing stops the run before any issue is kept, and the progress bar is still hidden
    // afterwards.
    answer_ = false;
    const auto stopped = run(4);
    EXPECT_EQ(questions_.size(), 1u);
    EXPECT_FALSE(stopped.ok());
    EXPECT_TRUE(stopped.issues.empty());
    EXPECT_FALSE(progress_.visible);
}

TEST_F(BacktestWalk, CancellingKeepsTheIssuesDoneAndHides) {
    // FakeProgress reports a cancel once two issues are done.
    progress_.cancelAt = 2;
    const auto r = run(5);
    EXPECT_TRUE(r.cancelled);
    // The issues finished before the cancel are kept and summarised, not thrown away.
    EXPECT_EQ(r.issues.size(), 2u);
    EXPECT_EQ(r.summary.issues, 2);
    EXPECT_FALSE(progress_.visible);
    // The progress text is set once, not once per issue.
    EXPECT_EQ(progress_.texts, (std::vector<std::string>{"正在进行回测，请稍等 ..."}));
}

}  // namespace
}  // namespace cf::analysis
