// 单值排除, 常用指标, 个数过滤, 振幅过滤, 余数过滤 and 比例过滤.

#include <gtest/gtest.h>

#include "kind_fixture.h"

namespace cf::filters::test {
namespace {

// On 001 the sum 1 is in the D list and the span 1 is outside the K list, so both lines fail. 357
// has sum 15 and span 4 and passes both.
TEST(ItemValueKinds, MatchTheItemsValue) {
    expectFailures("常用指标", {
                                   {"D|和数值:0,1,2;K|跨度值:3,4,5", "001", 2},
                                   {"D|和数值:0,1,2;K|跨度值:3,4,5", "357", 0},
                                   {"K|号码值:7,700", "700", 0},
                                   {"K|和数值: 10 ,+11", "136", 0},  // blanks and a sign read as numbers
                                   {"K|和数值:10", "137", 1},
                                   {"D|和数值:", "000", 0},  // nothing ticked matches nothing
                               });
    // 050 has span 5 and fails the D line; 123 has span 2 and passes.
    expectFailures("单值排除", {{"D|跨度值:5", "050", 1}, {"D|跨度值:5", "123", 0}, {"K|百位数:1", "123", 0}});
    // 135 has three odd digits, outside the list 1,2, while 124 has one odd digit.
    expectFailures("个数过滤", {
                                   {"K|奇数个数:1,2", "135", 1},
                                   {"K|奇数个数:1,2", "124", 0},
                                   {"D|大奇个数:2;D|小偶个数:1", "570", 2},
                                   {"K|奇数个数:", "124", 1},  // an empty list: a keep line always fails
                               });
}

TEST(ItemValueKinds, SingleValueAndListLimits) {
    EXPECT_FALSE(prepare("单值排除", "D|跨度值:1,2").ok) << "one value only";
    EXPECT_TRUE(prepare("常用指标", "D|跨度值:1,2").ok);
    std::string hundred;
    // Fifty "0," pairs make exactly 100 characters, so the 3 is the 101st character.
    for (int i = 0; i < 50; ++i) hundred += "0,";
    EXPECT_EQ(failures("个数过滤", "K|奇数个数:" + hundred + "3", "135"), 1) << "the 3 stands beyond 100 characters";
    // 常用指标 reads the whole list and finds the 3.
    EXPECT_EQ(failures("常用指标", "K|奇数个数:" + hundred + "3", "135"), 0);
}

TEST(ItemValueKinds, HistoryItemsReadTheContext) {
    const auto ctx = withReference("129");
    expectFailures("常用指标", {{"K|合值跨度:0", "912", 0}, {"K|遗传值:3", "921", 0}, {"K|遗传值:3", "920", 1}}, ctx);
    EXPECT_EQ(failures("单值排除", "D|合值跨度:-1", "123"), 1) << "no reference result: the value is -1";
}

TEST(SwingFlt, ComparesWithTheReferenceResult) {
    // The reference 123 has sum 6, span 2 and largest digit 3. For 122, span 1 - 2 = -1 fails K 0,
    // and largest 2 - 3 = -1 passes K -1.
    expectFailures("振幅过滤",
                   {
                       {"D|和数值:-3,3", "009", 1},  // 9 - 6
                       {"D|和数值:-3,3", "111", 1},  // 3 - 6
                       {"D|和数值:-3,3", "222", 0},
                       {"K|跨度值:0;K|最大数:-1", "122", 1},  // span 1, largest 2
                   },
                   withReference("123"));
}

TEST(SwingFlt, WithoutAReferenceNoLineConcernsACode) {
    // Without a reference every line passes and the row shows (空). With reference 012, whose sum
    // is 3, 000 gives 0 - 3 = -3.
    EXPECT_EQ(failingCodes("振幅过滤", "K|和数值:0;D|跨度值:0,1,2"), 0);
    EXPECT_EQ(shown(rows("振幅过滤", "K|和数值:0", "123")[0]), std::make_tuple("K|和数值:0", "(空)", int(kJudgePass)));
    EXPECT_EQ(shown(rows("振幅过滤", "K|和数值:-3", "000", withReference("012"))[0]),
              std::make_tuple("K|和数值:-3", "-3", int(kJudgePass)));
}

TEST(ModFlt, MatchesRemainders) {
    EXPECT_EQ(failingCodes("余数过滤", "D|号码值/7:0"), 143);  // 000, 007, ... 994
    // 002 has sum 2, which leaves remainder 2 by 3, outside the list 0,1. 015 leaves 15 by 20 and
    // passes.
    expectFailures("余数过滤", {
                                   {"D|号码值/7:0", "994", 1},
                                   {"D|号码值/7:0", "995", 0},
                                   {"K|和数值/3:0,1", "002", 1},
                                   {"K|号码值/20:15", "015", 0},
                                   {"K|号码值/20:15", "001", 1},     // 1 is not 15
                                   {"D|合值跨度/3:0,-1", "123", 0},  // a value of -1 matches nothing
                               });
    // 100 = 11 × 9 + 1, so the row shows 1 and the D line fails.
    EXPECT_EQ(shown(rows("余数过滤", "D|号码值/9:1", "100")[0]), std::make_tuple("D|号码值/9:1", "1", int(kJudgeFail)));
    // Refused: a zero, negative, missing or non-numeric divisor, and an unknown item name.
    expectUnreadable("余数过滤", {"D|号码值/0:0", "D|号码值/-3:0", "D|号码值:0", "D|号码值/x:0", "D|号码/3:0"});
}

TEST(ScaleFlt, CountsDigitsInTheKeysSets) {
    expectFailures("比例过滤", {
                                   {"K|DZX|1：1：1", "730", 0},
                                   {"K|DZX|1：1：1", "777", 1},
                                   {"D|012|3：0：0", "369", 1},
                                   {"D|012|3：0：0", "147", 0},
                                   {"K|012|1：1：1;K|DZX|0：0：3", "012", 0},
                               });
    EXPECT_EQ(shown(rows("比例过滤", "K|DZX|1：1：1", "777")[0]),
              std::make_tuple("K|DZX|1：1：1", "3：0：0", int(kJudgeFail)));
    // A ratio needs full-width colons and exactly three parts; ASCII colons, two or four parts, an
    // unknown key and a missing ratio are refused.
    expectUnreadable("比例过滤", {"K|DZX|1:1:1", "K|DZX|1：1", "K|DZX|1：1：1：0", "K|XYZ|1：1：1", "K|DZX"});
}

TEST(ScaleFlt, HistoryKeysTakeTheSetsOfTheSelectedIssue) {
    const auto ctx = sevenDraws();  // cold 046789, warm 35, hot 12; 复 1, 隔 0
    // With cold 046789, warm 35 and hot 12, 351 gives 0：2：1 and passes, while 350 gives 1：2：0 and
    // fails.
    expectFailures("比例过滤",
                   {
                       {"K|LWR|0：2：1", "351", 0},
                       {"K|LWR|0：2：1", "350", 1},
                       {"K|FGZ|1：1：1", "105", 0},
                       {"K|LGC|2：1：0", "025", 0},  // 邻 0 and 2 next to the reference 111
                       {"K|LGC|0：0：3", "111", 0},
                   },
                   ctx);
    // Every digit of 999 is cold, giving 3：0：0, so the D line fails.
    EXPECT_EQ(shown(rows("比例过滤", "D|LWR|3：0：0", "999", ctx)[0]),
              std::make_tuple("D|LWR|3：0：0", "3：0：0", int(kJudgeFail)));
}

}  // namespace
}  // namespace cf::filters::test
