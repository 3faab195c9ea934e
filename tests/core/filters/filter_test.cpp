/*
 * Tests the rules every filter kind shares through TFilter: preparing from a FilterContext, the
 * settings text forms, E| and S| range header lines and the own tolerance applied by Check. They
 * also cover Diagnose's verdict and the total-tolerance judge over a filter list. DigitFilter
 * supplies a kind simple enough to predict by hand, and createFilterByName supplies the real
 * kinds.
 */
#include "core/filters/filter.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/filters/filter_kinds.h"
#include "core/filters/settings_text.h"
#include "core/number/code.h"
#include "core/filters/total_tolerance.h"
#include "digit_test_filter.h"

namespace cf::filters {
namespace {

// A context made for one call would leave the filter with a dangling history.
template <class Context>
concept PreparableWith = requires(TFilter& f, Context&& c) { f.Prepare(std::forward<Context>(c)); };
// These fail to compile if Prepare ever accepts a temporary context.
static_assert(!PreparableWith<FilterContext>);
static_assert(PreparableWith<const FilterContext&>);

// What each code fails, for the 1000 codes.
std::vector<int> failuresOfAllCodes(const TFilter& f) {
    std::vector<int> counts;
    // Each code's text comes from its index, so two runs can be compared code by code.
    for (int n = 0; n < number::kCodeCount; ++n) counts.push_back(f.CountFailures(number::codeText(n)));
    return counts;
}

TEST(Filter, APreparedFilterJudgesWithoutItsContext) {
    struct Case {
        const char* kind;
        const char* settings;
    };
    const Case cases[] = {
        {"历史开奖", "D|R|所有开奖:所有"},
        {"振幅过滤", "K|和数值:0"},
        {"遗漏总值", "K|YYY|数字遗漏总值:0,1,2"},
        {"常规过滤", "遗传值:0-1;"},
    };
    for (const auto& c : cases) {
        // The history is declared inside the loop, so every kind starts from the same two draws.
        std::vector<number::Draw> draws = {{"240101001", "123", "", "2024-01-01 10:00:00"},
                                           {"240101002", "456", "", "2024-01-01 10:10:00"}};
        number::IndicatorContext indicators{"240101003", "456", draws, 1};
        auto filter = createFilterByName(c.kind);
        filter->Settings = c.settings;
        const FilterContext context{indicators, {}};
        // The changes below touch both the local draws and the indicators the context refers to;
        // unchanged failure counts show that each kind keeps what it needs at Prepare.
        ASSERT_TRUE(filter->Prepare(context)) << c.kind;
        const auto before = failuresOfAllCodes(*filter);

        // Another issue selected and the history rewritten after preparing.
        draws[0].result = draws[1].result = "999";
        indicators.referenceResult = "999";
        indicators.selectedIssue = "240101009";
        EXPECT_EQ(failuresOfAllCodes(*filter), before) << c.kind;
    }
}

using test::DigitFilter;

TEST(SettingsText, LinesAndForms) {
    // Both ';' and CRLF separate lines, and a trailing separator adds no empty line. Converting
    // between the two forms puts a separator after every line.
    EXPECT_EQ(splitSettingsLines("E|0-1;D|和数值:0,1;"), (std::vector<std::string>{"E|0-1", "D|和数值:0,1"}));
    EXPECT_EQ(splitSettingsLines("a\r\nb"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(toFileForm("E|0-1\r\nD|1\r\n"), "E|0-1;D|1;");
    EXPECT_EQ(toMemoryForm("E|0-1;D|1;"), "E|0-1\r\nD|1\r\n");
}

TEST(SettingsText, RangeLines) {
    struct Case {
        const char* line;
        char letter;
        bool ok;
        bool present;
        int min, max;
    };
    // The letter matches in either case. A line without a dash, or with another letter, is not a
    // range line at all. The matching letter with non-numeric bounds is present but refused. At
    // most nine digits are read, so 1234567890 gives 123456789.
    const Case cases[] = {
        {"E|0-1", 'e', true, true, 0, 1},        {"e|2-10", 'e', true, true, 2, 10},
        {"S|1-100000", 's', true, true, 1, 100000}, {"E|0", 'e', false, false, 0, 0},
        {"D|1-2", 'e', false, false, 0, 0},      {"E|x-1", 'e', false, true, 0, 0},
        {"E|1-1234567890", 'e', true, true, 1, 123456789},
    };
    for (const auto& c : cases) {
        RangeLine r;
        EXPECT_EQ(ParseRangeLine(c.line, c.letter, r), c.ok) << c.line;
        EXPECT_EQ(r.present, c.present) << c.line;
        if (c.ok) {
            EXPECT_EQ(r.min, c.min) << c.line;
            EXPECT_EQ(r.max, c.max) << c.line;
        }
    }
}

// Codes failing 0..4 of the four conditions D|1, D|2, D|3, D|4.
const char* const kFailing[] = {"000", "100", "120", "123", "234"};

TEST(FilterCheck, OwnToleranceIsAClosedRangeOfFailedConditions) {
    DigitFilter f;
    f.Settings = "E|1-2;D|1;D|2;D|3;D|4";
    ASSERT_TRUE(f.Prepare(noFilterContext()));
    // E|1-2 keeps codes failing one or two conditions; failing none (000) or three (123) gives 1.
    // Without an E line, a code failing one condition gives 1, and E|3-1 gives 1 for every code.
    const int expected[] = {1, 0, 0, 1, 1};
    for (int n = 0; n <= 3; ++n) EXPECT_EQ(f.Check(kFailing[n]), expected[n]) << "failing " << n;

    f.Settings = "D|1;D|2;D|3;D|4";
    ASSERT_TRUE(f.Prepare(noFilterContext()));
    EXPECT_FALSE(f.HasOwnTolerance) << "Prepare resets the own tolerance";
    EXPECT_EQ(f.Check("000"), 0);
    EXPECT_EQ(f.Check("100"), 1);

    f.Settings = "E|3-1;D|1";
    ASSERT_TRUE(f.Prepare(noFilterContext()));
    for (const char* code : kFailing) EXPECT_EQ(f.Check(code), 1) << "min above max always fails";
}

TEST(FilterCheck, PrepareRefusesEmptyAndUnreadableSettings) {
    DigitFilter f;
    f.Settings = "   ";
    EXPECT_FALSE(f.Prepare(noFilterContext()));
    EXPECT_FALSE(f.Prepared);
    f.Settings = "D|1;X|2";
    EXPECT_FALSE(f.Prepare(noFilterContext()));
    // A kRemoveAtOnce result passes through the own tolerance unchanged.
    EXPECT_EQ(f.ApplyOwnTolerance(kRemoveAtOnce), kRemoveAtOnce);
}

TEST(FilterCheck, PlaceholderFailsToPrepareEmptyAndThrowsOtherwise) {
    TFilter placeholder("未知过滤");
    // The placeholder kind has no parser: empty settings fail as they do for any kind, but
    // anything else, and counting failures, throws FilterError.
    EXPECT_FALSE(placeholder.Prepare(noFilterContext()));
    placeholder.Settings = "D|1";
    EXPECT_THROW(placeholder.Prepare(noFilterContext()), FilterError);
    EXPECT_THROW(placeholder.CountFailures("123"), FilterError);
}

TEST(FilterCheck, HeaderReadsOwnAndSuperTolerance) {
    DigitFilter f;
    f.Settings = "E|0-2;S|1-5;D|1";
    // ParseHeader takes E| and S| lines into the tolerance fields and leaves the rest in Lines;
    // with no condition line left it returns false. OverOwnMax compares against OwnMax, which is 2
    // here.
    EXPECT_TRUE(f.ParseHeader());
    EXPECT_TRUE(f.HasOwnTolerance);
    EXPECT_TRUE(f.HasSuperTolerance);
    EXPECT_EQ(f.SuperMax, 5);
    EXPECT_EQ(f.Lines, (std::vector<std::string>{"D|1"}));
    f.Settings = "E|0-2;S|1-5";
    EXPECT_FALSE(f.ParseHeader());
    EXPECT_TRUE(f.OverOwnMax(3));
    EXPECT_FALSE(f.OverOwnMax(2));
}

// Filter i fails codes holding digit i+1, and only filters flagged in counted take part in the
// total tolerance.
FilterList threeFilters(bool counted[3]) {
    FilterList filters;
    for (int i = 0; i < 3; ++i) {
        auto f = std::make_unique<DigitFilter>();
        f->Settings = "D|" + std::to_string(i + 1);
        EXPECT_TRUE(f->Prepare(noFilterContext()));
        f->InTotalTolerance = counted[i];
        filters.push_back(std::move(f));
    }
    return filters;
}

TEST(TotalToleranceJudge, RemovesOutsideTheClosedRange) {
    bool all[3] = {true, true, true};
    auto filters = threeFilters(all);
    struct Case {
        const char* code;  // fails as many filters as it holds of 1, 2, 3
        int min, max;
        bool removed;
    };
    // removedUnderTotal counts the failed filters and removes a code outside the closed range. 120
    // fails two filters and stays within 1-2, 123 fails three and is removed, and 000 fails none,
    // which is below a minimum of 1.
    const Case cases[] = {
        {"000", 0, 0, false}, {"100", 0, 0, true},  {"000", 1, 2, true},  {"100", 1, 2, false},
        {"120", 1, 2, false}, {"123", 1, 2, true},  {"123", 0, 60, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(removedUnderTotal(filters, c.code, c.min, c.max), c.removed) << c.code << " " << c.min << "-" << c.max;
    }
}

TEST(TotalToleranceJudge, AFilterOutsideTheTotalRemovesAtOnce) {
    bool counted[3] = {true, false, true};
    auto filters = threeFilters(counted);
    // 200 fails only the uncounted filter and is removed whatever the range; 300 fails a counted
    // one, and its count of 1 lies within 0-60.
    EXPECT_TRUE(removedUnderTotal(filters, "200", 0, 60));
    EXPECT_FALSE(removedUnderTotal(filters, "300", 0, 60));
}

TEST(Diagnose, VerdictAndRangeText) {
    DigitFilter f;
    f.Settings = "E|1-2;D|1;D|2;D|3";
    ASSERT_TRUE(f.Prepare(noFilterContext()));
    TDebugResult r;
    // 120 fails D|1 and D|2. With showAll false only those two rows are listed, and two failures
    // lie within 1-2, so TotalErr is 0. 000 fails none, so all three rows are listed with showAll
    // true, and 0 is below the minimum.
    f.Diagnose("120", false, r);
    EXPECT_EQ(r.FltName, "数字测试");
    EXPECT_EQ(r.Items.size(), 2u);
    EXPECT_EQ(r.ErrCount, 2);
    EXPECT_EQ(r.TotalErr, 0);
    EXPECT_EQ(r.ErrRange, "本容:1-2\r\n超容(无)");
    f.Diagnose("000", true, r);
    EXPECT_EQ(r.Items.size(), 3u);
    EXPECT_EQ(r.TotalErr, 1);
}

}  // namespace
}  // namespace cf::filters
