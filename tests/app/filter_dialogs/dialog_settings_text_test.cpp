/*
 * Tests converting dialog settings to text and back. composeDialogSettings writes the own
 * tolerance as an E line, then the super tolerance as an S line when it may be used, then the
 * condition lines, each ended by CRLF. parseDialogSettings reads lines separated by CRLF or
 * semicolons and accepts either case of the tolerance letter. Every other line becomes a
 * condition.
 */
#include "app/filter_dialogs/dialog_settings_text.h"

#include <gtest/gtest.h>

namespace cf::app {
namespace {

TEST(DialogSettingsText, ComposesToleranceLinesBeforeTheConditions) {
    DialogSettings s{{true, 1, 2}, {true, 0, 5}, {"K|和数值:1,2", "D|跨度值:3"}};
    EXPECT_EQ(composeDialogSettings(s, true), "E|1-2\r\nS|0-5\r\nK|和数值:1,2\r\nD|跨度值:3\r\n");
    EXPECT_EQ(composeDialogSettings(s, false), "E|1-2\r\nK|和数值:1,2\r\nD|跨度值:3\r\n")
        << "a super tolerance that cannot be used is not written";
    s.lines.clear();
    // Without conditions, the tolerance lines are dropped as well.
    EXPECT_EQ(composeDialogSettings(s, true), "") << "no condition, no settings";
}

TEST(DialogSettingsText, ReadsEitherLineFormAndAnyToleranceLetterCase) {
    struct Case {
        const char* text;
        bool own;
        int min, max;
        bool super;
        std::vector<std::string> lines;
    };
    // A lowercase "e" counts as E, and a missing E or S line leaves that tolerance unticked.
    const Case cases[] = {
        {"E|1-2\r\nK|和数值:1,2\r\n", true, 1, 2, false, {"K|和数值:1,2"}},
        {"e|0-3;S|1-4;D|跨度值:3;", true, 0, 3, true, {"D|跨度值:3"}},
        {"K|和数值:1;D|跨度值:3;", false, 0, 0, false, {"K|和数值:1", "D|跨度值:3"}},
        {"S|1-4\r\nK|和数值:1\r\n", false, 0, 0, true, {"K|和数值:1"}},
    };
    for (const Case& c : cases) {
        const auto s = parseDialogSettings(c.text);
        ASSERT_TRUE(s) << c.text;
        EXPECT_EQ(s->own.ticked, c.own) << c.text;
        if (c.own) {
            EXPECT_EQ(std::pair(s->own.min, s->own.max), std::pair(c.min, c.max)) << c.text;
        }
        EXPECT_EQ(s->super.ticked, c.super) << c.text;
        EXPECT_EQ(s->lines, c.lines) << c.text;
    }
    // An empty text gives no settings at all, rather than empty ones.
    EXPECT_FALSE(parseDialogSettings("")) << "an empty text changes nothing";
}

}  // namespace
}  // namespace cf::app
