/*
 * Tests numberTexts, which lists the integers from a start to an end inclusive, with an optional
 * width to zero-pad to and an optional step.
 */
#include "app/filter_dialogs/number_texts.h"

#include <gtest/gtest.h>

namespace cf::app {
namespace {

using Texts = std::vector<std::string>;

TEST(NumberTexts, CountsUpOrDownPaddedAndInSteps) {
    EXPECT_EQ(numberTexts(0, 3), (Texts{"0", "1", "2", "3"}));
    EXPECT_EQ(numberTexts(-1, -4, 1, -1), (Texts{"-1", "-2", "-3", "-4"}));
    EXPECT_EQ(numberTexts(-4, 4, 1, 2), (Texts{"-4", "-2", "0", "2", "4"}));
    EXPECT_EQ(numberTexts(8, 11, 2), (Texts{"08", "09", "10", "11"}));
    // With the default step the count runs upwards, so an end below the start gives nothing.
    EXPECT_EQ(numberTexts(3, 2), Texts{});
}

}  // namespace
}  // namespace cf::app
