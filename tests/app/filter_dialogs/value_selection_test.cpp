/*
 * Tests ValueSelection, a list of offered values with a tick each, whose text joins the ticked
 * values with commas in list order. An entry written "label:value" contributes only its value;
 * range and character picks tick by number, by place or by contained character.
 */
#include "app/filter_dialogs/value_selection.h"

#include <gtest/gtest.h>

namespace cf::app {
namespace {

ValueSelection of(std::vector<std::string> values) {
    ValueSelection s;
    s.setValues(std::move(values));
    return s;
}

TEST(ValueSelection, TextListsTheTickedValuesAndLabelledEntriesGiveTheirValue) {
    auto s = of({"1:奇奇奇", "2:奇奇偶", "3:奇偶奇"});
    s.setTicked(0, true);
    s.setTicked(2, true);
    EXPECT_EQ(s.text(), "奇奇奇,奇偶奇");
    s.setText("奇奇偶");
    EXPECT_EQ(s.text(), "奇奇偶") << "loading ticks exactly the listed values";
    s.invert();
    EXPECT_EQ(s.text(), "奇奇奇,奇偶奇");
}

TEST(ValueSelection, RangeTicksByNumberOrByPlace) {
    auto numbers = of({"-2", "-1", "0", "1", "2"});
    numbers.setTicked(4, true);
    // Ticking a range drops the ticks outside it, so the earlier tick on 2 is gone.
    numbers.tickRange("-1", "1");
    EXPECT_EQ(numbers.text(), "-1,0,1") << "exactly the range";
    numbers.tickRange("1", "-1");
    EXPECT_EQ(numbers.text(), "") << "an upside-down range ticks nothing";

    auto texts = of({"豹子", "组三", "组六"});
    texts.tickRange("组三", "组六");
    EXPECT_EQ(texts.text(), "组三,组六");
}

TEST(ValueSelection, CharacterPicksAddEveryValueContainingIt) {
    auto pairs = of({"01", "12", "23", "34"});
    pairs.tickContaining('1');
    EXPECT_EQ(pairs.text(), "01,12");
    pairs.tickContaining('3');
    EXPECT_EQ(pairs.text(), "01,12,23,34") << "earlier ticks stay";
    pairs.clear();
    // '*' matches every value.
    pairs.tickContaining('*');
    EXPECT_EQ(pairs.text(), "01,12,23,34");
}

}  // namespace
}  // namespace cf::app
