/*
 * Checks the condition lines built from a three-digit reference. subAllLines gives two Sub lines
 * for each position mask, one left-to-right and one right-to-left, and sumEndAllLines gives one
 * Sum line per mask. A reference that is not three digits gives no lines. Each generated line, fed
 * back through its filter, must remove the reference code.
 */
#include "app/filter_dialogs/combination_all_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/filters/filter_kinds.h"

namespace cf::app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(CombinationAllLines, SubTakesEachMaskBothWaysFromTheReference) {
    // For "531": 5-3-1=1 left-to-right and 1-3-5=-7 right-to-left. YYn gives 5-3=2 and 3-5=-2, YnY
    // gives 5-1=4, and nYY gives 3-1=2.
    EXPECT_THAT(subAllLines("531"),
                ElementsAre("D|LR/YYY:Sub=1", "D|RL/YYY:Sub=-7", "D|LR/YYn:Sub=2", "D|RL/YYn:Sub=-2",
                            "D|LR/YnY:Sub=4", "D|RL/YnY:Sub=-4", "D|LR/nYY:Sub=2", "D|RL/nYY:Sub=-2"));
}

TEST(CombinationAllLines, SumEndTakesEachMaskFromTheReference) {
    // The sums of the masked digits are 5+3+1=9, 5+3=8, 5+1=6 and 3+1=4.
    EXPECT_THAT(sumEndAllLines("531"), ElementsAre("D|YYY:Sum=9", "D|YYn:Sum=8", "D|YnY:Sum=6", "D|nYY:Sum=4"));
}

TEST(CombinationAllLines, NoReferenceGivesNoLines) {
    // An empty text, too few digits, and a non-digit.
    for (const char* reference : {"", "12", "1a3"}) {
        EXPECT_THAT(subAllLines(reference), IsEmpty()) << reference;
        EXPECT_THAT(sumEndAllLines(reference), IsEmpty()) << reference;
    }
}

// Every line, read by its filter, removes the reference code itself.
TEST(CombinationAllLines, EveryLineRemovesTheReferenceCode) {
    const struct {
        const char* filter;
        std::vector<std::string> lines;
    } cases[] = {{"差值组合", subAllLines("907")}, {"合值组合", sumEndAllLines("907")}};
    for (const auto& c : cases) {
        for (const std::string& line : c.lines) {
            auto filter = filters::createFilterByName(c.filter);
            filter->Settings = line;
            // Settings must be assigned before Prepare, and a Check result of 1 is what the test
            // takes as "removed".
            ASSERT_TRUE(filter->Prepare(cf::filters::noFilterContext())) << line;
            EXPECT_EQ(filter->Check("907"), 1) << line;
        }
    }
}

}  // namespace
}  // namespace cf::app
