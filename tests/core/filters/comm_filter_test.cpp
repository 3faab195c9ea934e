/*
 * Exercises the common filter, TCommFilter. Its settings are "name:min-max;" rows over code
 * indicators. Its ToleranceRows lists, separated by '|', the rows whose failures are counted
 * instead of removing the code at once. The check helper prepares one filter from settings,
 * tolerance rows and an indicator context, then returns Check. The other tests read the parsed
 * rows and the Diagnose output.
 */
#include "core/filters/comm_filter.h"

#include <gtest/gtest.h>

namespace cf::filters {
namespace {

// Builds and prepares a fresh filter on each call, so no state carries between cases. Prepare and
// Check both run inside this function, so the context they refer to is still alive when Check
// runs.
int check(const std::string& settings, const std::string& toleranceRows, const std::string& code,
          const number::IndicatorContext& indicators = number::emptyContext()) {
    TCommFilter f;
    f.Settings = settings;
    f.ToleranceRows = toleranceRows;
    FilterContext context{indicators, {}};
    EXPECT_TRUE(f.Prepare(context));
    EXPECT_FALSE(f.Prepared) << "the raw count reaches the total";
    return f.Check(code);
}

TEST(CommFilter, RowsRemoveAtOnceOrCountTowardTheTotal) {
    struct Case {
        const char* settings;
        const char* tolerance;
        const char* code;
        int expected;
    };
    // Worked numbers: 456 has sum 15, inside 10-17, and span 2, below 3. With no tolerance rows
    // the span row removes 456 at once; with both rows tolerated it counts one failure. 357 (sum
    // 15, span 4) fails nothing. 000 (sum 0, span 0) fails both rows and counts 2. The row whose
    // minimum is above its maximum fails 555.
    const Case cases[] = {
        {"和数值:10-17;跨度值:3-7;", "", "456", kRemoveAtOnce},  // 跨度值 2
        {"和数值:10-17;跨度值:3-7;", "", "357", 0},
        {"和数值:10-17;跨度值:3-7;", "和数值|跨度值|", "456", 1},
        {"和数值:10-17;跨度值:3-7;", "和数值|跨度值|", "000", 2},
        {"合值:0-0;合值跨度:0-9;", "合值跨度|", "123", kRemoveAtOnce},  // only row 15 counts
        {"和数值:20-10;", "和数值|", "555", 1},                         // min above max
        {"合值跨度:0-9;", "合值跨度|", "123", 1},                        // -1 without a reference
    };
    for (const auto& c : cases) EXPECT_EQ(check(c.settings, c.tolerance, c.code), c.expected) << c.settings << c.code;
}

// With reference 129, the code 921 holds all three of its digits and 920 only two, so only 921
// meets 遗传值:3-3.
TEST(CommFilter, HistoryRowsReadTheContext) {
    number::IndicatorContext ctx;
    ctx.referenceResult = "129";
    EXPECT_EQ(check("合值跨度:0-0;", "", "912", ctx), 0);  // same 合值 2
    EXPECT_EQ(check("遗传值:3-3;", "", "921", ctx), 0);
    EXPECT_EQ(check("遗传值:3-3;", "", "920", ctx), kRemoveAtOnce);
}

// The same filter is prepared three times with new settings, and each Prepare reads them afresh.
// The maximum is read from at most two characters, so 175 becomes 17 rather than being refused.
TEST(CommFilter, ParsesTwoDigitMaximaAndRefusesBadNumbers) {
    TCommFilter f;
    f.Settings = "遗漏总值:0-95;";
    ASSERT_TRUE(f.Prepare(noFilterContext()));
    EXPECT_EQ(f.rows()[0].max, 95);
    f.Settings = "遗漏总值:0-;";
    EXPECT_FALSE(f.Prepare(noFilterContext())) << "an empty maximum";
    f.Settings = "和数值:10-175;";
    ASSERT_TRUE(f.Prepare(noFilterContext()));
    EXPECT_EQ(f.rows()[0].max, 17) << "at most two characters";
}

// Each row gives one item. Its condition is the row written as "name:min-max" and its value is the
// code's indicator, 15 for the sum of 456. The span row fails, and TotalErr is the count of
// failing rows, 1, although no tolerance rows were set.
TEST(CommFilter, DebugRowsShowEachRange) {
    TCommFilter f;
    f.Settings = "和数值:10-17;跨度值:3-7;";
    ASSERT_TRUE(f.Prepare(noFilterContext()));
    TDebugResult r;
    f.Diagnose("456", true, r);
    ASSERT_EQ(r.Items.size(), 2u);
    EXPECT_EQ(r.Items[0].Condition, "和数值:10-17");
    EXPECT_EQ(r.Items[0].Value, "15");
    EXPECT_EQ(r.Items[1].Judge, kJudgeFail);
    EXPECT_EQ(r.TotalErr, 1) << "the common filter reports its count";
}

}  // namespace
}  // namespace cf::filters
