/*
 * Checks the cell texts of the plan table: the header, rows whose amounts carry 倍 and 元, and the
 * yield, given in hundredths of a percent and printed with two decimals.
 */
#include "app/invest_table.h"

#include <gtest/gtest.h>

namespace cf::app {
namespace {

TEST(InvestTable, CellTextsCarryTheirUnitsAndTheYieldTwoDecimals) {
    EXPECT_EQ(investHeader(), (InvestRow{"期数", "投入倍数", "本期投入", "累计投入", "本期收益", "累计收益", "收益率"}));
    const tools::PlanIssue losing{2, 19999, {39998, 40000, 39998, -2, 0}};
    EXPECT_EQ(investRow(losing), (InvestRow{"2", "19999倍", "39998元", "40000元", "39998元", "-2元", "0.00%"}));
    // Yield points are hundredths of a percent, so 900000 becomes 9000.00%, and amounts up to a
    // trillion print in full.
    const tools::PlanIssue big{50, 1000000, {2000000000, 100000000000, 1000000000000, 900000000000, 900000}};
    EXPECT_EQ(investRow(big), (InvestRow{"50", "1000000倍", "2000000000元", "100000000000元", "1000000000000元",
                                         "900000000000元", "9000.00%"}));
}

TEST(InvestTable, YieldTextKeepsTheSignOfSmallNegativeYields) {
    // -5 points must print as -0.05%, keeping the sign although the whole part is zero.
    for (auto [points, text] : {std::pair{0, "0.00%"}, std::pair{1, "0.01%"}, std::pair{-5, "-0.05%"},
                                std::pair{-99, "-0.99%"}, std::pair{633, "6.33%"}, std::pair{39000, "390.00%"},
                                std::pair{-10000, "-100.00%"}}) {
        EXPECT_EQ(yieldText(points), text);
    }
}

}  // namespace
}  // namespace cf::app
