/*
 * Tests parseAssistantAnswer and answerBounds. parseAssistantAnswer splits "item:low~high" at the
 * last colon and the tilde, so the item may itself hold colons or pipes. It rejects text with no
 * colon and text whose tilde comes before the last colon. answerBounds turns both bounds into
 * integers, or gives nothing.
 */
#include "app/filter_dialogs/filter_assistants.h"

#include <gtest/gtest.h>

namespace cf::app {
namespace {

TEST(AssistantAnswer, ItemAndBoundsAreTakenApartAtTheLastColonAndTilde) {
    struct Case {
        std::string_view text;
        std::optional<AssistantAnswer> answer;
    };
    // In "~3:4" the last colon follows the tilde, so it is rejected. Decimal bounds parse as text
    // here but fail answerBounds below.
    const Case cases[] = {
        {"和数值:3~24", AssistantAnswer{"和数值", "3", "24"}},
        {"过滤条件出错个数:0~4", AssistantAnswer{"过滤条件出错个数", "0", "4"}},
        {"数字遗漏总值:YYY:12~40", AssistantAnswer{"数字遗漏总值:YYY", "12", "40"}},
        {"甲|乙:-2~1", AssistantAnswer{"甲|乙", "-2", "1"}},
        {"平均命中:0.33~1.5", AssistantAnswer{"平均命中", "0.33", "1.5"}},
        {"和数值:~", AssistantAnswer{"和数值", "", ""}},
        {"", std::nullopt},
        {"和数值", std::nullopt},
        {"和数值3~24", std::nullopt},
        {"~3:4", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseAssistantAnswer(c.text), c.answer) << c.text;
}

TEST(AssistantAnswer, BoundsAreIntegersOrNothing) {
    EXPECT_EQ(answerBounds({"和数值", "3", "24"}), (std::pair{3, 24}));
    EXPECT_EQ(answerBounds({"x", "-2", "1"}), (std::pair{-2, 1}));
    EXPECT_EQ(answerBounds({"x", "", "4"}), std::nullopt);
    EXPECT_EQ(answerBounds({"x", "0.5", "4"}), std::nullopt);
    EXPECT_EQ(answerBounds({"x", "1", "4a"}), std::nullopt);
}

}  // namespace
}  // namespace cf::app
