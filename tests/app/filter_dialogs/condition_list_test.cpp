/*
 * Exercises ConditionList, the editable list of condition lines. Adding skips empty text and asks
 * through the dialogs before repeating a line, and the added line becomes current. replace edits
 * the current line, or appends when none is selected. Deleting the ticked lines keeps the current
 * index on a surviving line, or -1 when none is left. addUnlessListed appends only new lines and
 * never asks. countInfo shows the current index plus one over the count.
 */
#include "app/filter_dialogs/condition_list.h"

#include <gtest/gtest.h>

#include "support/fake_dialogs.h"

namespace cf::app {
namespace {

using Lines = std::vector<std::string>;

TEST(ConditionList, AddingIgnoresEmptyLinesAndAsksBeforeRepeatingOne) {
    test::FakeDialogs dialogs;
    ConditionList list;
    EXPECT_FALSE(list.add("", dialogs));
    EXPECT_TRUE(list.add("D|a", dialogs));
    EXPECT_TRUE(list.add("D|b", dialogs));
    EXPECT_EQ(list.current(), 1) << "the new line is selected";
    // No answer is queued, so the repeat question is declined.
    EXPECT_FALSE(list.add("D|a", dialogs)) << "declined";
    dialogs.answers.push_back(true);
    EXPECT_TRUE(list.add("D|a", dialogs));
    EXPECT_EQ(list.lines(), (Lines{"D|a", "D|b", "D|a"}));
    // Both repeat attempts asked, the declined one and the accepted one.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, kConditionExists);
    // The current index is 2, shown as 3.
    EXPECT_EQ(list.countInfo(), "当前序号/条件个数：3/3");
}

TEST(ConditionList, ReplaceChangesTheCurrentLineOrAddsWhenNoneIsSelected) {
    test::FakeDialogs dialogs;
    ConditionList list;
    list.setLines({"a", "b"});
    // setLines leaves no line selected, shown as 0.
    EXPECT_EQ(list.countInfo(), "当前序号/条件个数：0/2");
    list.replace("c", dialogs);
    EXPECT_EQ(list.lines(), (Lines{"a", "b", "c"}));
    list.select(0);
    list.replace("x", dialogs);
    EXPECT_EQ(list.lines(), (Lines{"x", "b", "c"}));
}

TEST(ConditionList, DeletingKeepsAValidSelection) {
    struct Case {
        std::vector<bool> selected;
        Lines after;
        int current;
    };
    // Deleting "b" keeps index 1, now "c". Deleting the last line moves the index back to 2.
    // Deleting everything gives -1. With nothing ticked the list stays as it was, and the -1
    // passed to setSelection stays.
    const Case cases[] = {
        {{false, true, false, false}, {"a", "c", "d"}, 1},
        {{false, true, true, false}, {"a", "d"}, 1},
        {{false, false, false, true}, {"a", "b", "c"}, 2},
        {{true, true, true, true}, {}, -1},
        {{false, false, false, false}, {"a", "b", "c", "d"}, -1},
    };
    for (const Case& c : cases) {
        ConditionList list;
        list.setLines({"a", "b", "c", "d"});
        list.setSelection(c.selected, -1);
        list.deleteSelected();
        EXPECT_EQ(list.lines(), c.after);
        EXPECT_EQ(list.current(), c.current);
    }
}

TEST(ConditionList, AddUnlessListedSkipsRepeats) {
    ConditionList list;
    list.setLines({"D|a"});
    EXPECT_FALSE(list.addUnlessListed("D|a"));
    EXPECT_TRUE(list.addUnlessListed("D|b"));
    EXPECT_EQ(list.lines(), (Lines{"D|a", "D|b"}));
}

}  // namespace
}  // namespace cf::app
