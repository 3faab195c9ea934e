// 二码过滤, 差值组合, 合值组合, 加胆过滤 and 匹配过滤.

#include <gtest/gtest.h>

#include "kind_fixture.h"

namespace cf::filters::test {
namespace {

// Each case counts the "D|" line failing when its pair is found and the "K|" line failing when it
// is not. Mode 3 finds both digits anywhere in either order (821, 112). Mode 2 uses the hundreds
// and ones digits, since 190 fails "K|2:19".
TEST(TwoCodeFlt, FindsPairsByMode) {
    expectFailures("二码过滤", {
                                   {"D|3:12", "213", 1},
                                   {"D|3:12", "821", 1},
                                   {"D|3:12", "112", 1},
                                   {"D|3:12", "134", 0},
                                   {"D|0:12,34", "125", 1},
                                   {"D|0:12,34", "312", 0},
                                   {"D|1:12,34", "312", 1},
                                   {"K|2:19", "109", 0},
                                   {"K|2:19", "199", 0},
                                   {"K|2:19", "190", 1},
                                   {"K|S:23", "234", 0},
                                   {"K|S:23", "123", 0},
                                   {"K|S:23", "213", 1},
                                   {"K|X:2*", "452", 0},  // any other mode: the box test
                               });
    // The value column reads 存在 or 不存在, and the condition is the line as written.
    EXPECT_EQ(shown(rows("二码过滤", "D|3:12", "821")[0]), std::make_tuple("D|3:12", "存在", int(kJudgeFail)));
    EXPECT_EQ(shown(rows("二码过滤", "D|3:12", "834")[0]), std::make_tuple("D|3:12", "不存在", int(kJudgePass)));
    // Refused: no colon, a three-digit pair, a letter, a two-digit mode, and an empty body.
    expectUnreadable("二码过滤", {"D|0,12", "D|0:123", "D|0:1a", "D|00:12", "D|"});
}

TEST(MaskKinds, DifferencesAndSums) {
    // For "LR/YYn" with 120, 1 − 2 = −1 is listed, so the keep line passes; 130 gives −2 and
    // fails. "Sub" is read like "SUB".
    expectFailures("差值组合", {
                                   {"K|LR/YYn:SUB=-1,1", "120", 0},
                                   {"K|LR/YYn:SUB=-1,1", "210", 0},
                                   {"K|LR/YYn:SUB=-1,1", "130", 1},
                                   {"D|LR/YYY:SUB=1", "531", 1},    // 5 - 3 - 1
                                   {"K|RL/YYY:Sub=-7", "531", 0},   // 1 - 3 - 5
                                   {"K|RL/nYY:SUB=-2", "531", 0},   // 1 - 3
                                   {"K|LR/YnY:SUB=-18", "090", 1},  // 0 - 0
                               });
    // 000 sums to 0 and 122 to 5, both listed, so the remove line fails them. 123 sums to 6 and
    // passes.
    expectFailures("合值组合", {
                                   {"D|YYY:SumEnd=0,5", "000", 1},
                                   {"D|YYY:SumEnd=0,5", "122", 1},
                                   {"D|YYY:SumEnd=0,5", "123", 0},
                                   {"K|YnY:Sum=4", "539", 0},  // (5 + 9) mod 10
                                   {"K|nnY:SumEnd=9", "539", 0},
                               });
    // The row value is the computed difference, not the list: 1 − 3 − 5 = −7.
    EXPECT_EQ(shown(rows("差值组合", "K|RL/YYY:SUB=1", "531")[0]),
              std::make_tuple("K|RL/YYY:SUB=1", "-7", int(kJudgeFail)));
    EXPECT_EQ(shown(rows("合值组合", "D|YnY:SumEnd=4", "539")[0]),
              std::make_tuple("D|YnY:SumEnd=4", "4", int(kJudgeFail)));
}

// hundred is 50 copies of "0,", exactly 100 characters.
TEST(MaskKinds, ReadAtMostWhatTheyMay) {
    std::string hundred;
    for (int i = 0; i < 50; ++i) hundred += "0,";
    // 5 − 3 − 1 = 1 but the 1 is not read, so the keep line fails 531.
    EXPECT_EQ(failures("差值组合", "K|LR/YYY:SUB=" + hundred + "1", "531"), 1) << "the 1 stands beyond 100 characters";
    // Here the 9 past the 100 characters is read, and 531's sum end 9 keeps it.
    EXPECT_EQ(failures("合值组合", "K|YYY:SumEnd=" + hundred + "9", "531"), 0);
    // Refused: an unknown direction, no '=', an all-"n" mask, a two-letter mask, and a letter
    // value.
    expectUnreadable("差值组合",
                     {"D|XX/YYY:SUB=1", "D|LR/YYY:SUB", "D|LR/nnn:SUB=0", "D|LR/YY:SUB=1", "D|LR/YYY:SUB=a"});
    // A direction prefix, lowercase "y", an all-"n" mask and a missing colon are each refused by
    // 合值组合.
    expectUnreadable("合值组合", {"D|LR/YYY:Sum=1", "D|YYy:Sum=1", "D|nnn:Sum=0", "D|YYY=1"});
}

TEST(AddDanFlt, BankerDigitsAnywhereOrInPlace) {
    // 9 × 9 × 9 = 729 codes lack a 0, so the keep line fails them.
    EXPECT_EQ(failingCodes("加胆过滤", "K|A:0"), 729);  // 271 codes hold a 0
    // Only the 100 codes with tens digit 5 are kept.
    EXPECT_EQ(failingCodes("加胆过滤", "K|P:*5*"), 900);
    // An empty digit list keeps nothing, so all 1000 codes fail.
    EXPECT_EQ(failingCodes("加胆过滤", "K|A:"), 1000);
    expectFailures("加胆过滤",
                   {{"K|A:37", "300", 0}, {"K|A:37", "124", 1}, {"D|P:1*3", "123", 1}, {"D|P:1*3", "124", 0}});
    // The row value is the code itself.
    EXPECT_EQ(shown(rows("加胆过滤", "K|A:37", "124")[0]), std::make_tuple("K|A:37", "124", int(kJudgeFail)));
    // Refused: a pattern of two or four characters, an unknown mode, comma-separated digits, and a
    // missing colon.
    expectUnreadable("加胆过滤", {"K|P:5*", "K|P:5**1", "K|X:1", "K|A:3,7", "K|A37"});
}

TEST(ShotNumFlt, CountsMatchingDigits) {
    // With three groups each group is tried against one position: 147 matches 1, 4 and 7, giving
    // 3. 174 matches only its hundreds digit, so the count is 1 and the row shows 1.
    expectFailures("匹配过滤", {
                                   {"K|M:1|1", "111", 0},  // distinct digits: 1, not 3
                                   {"K|M:2,3|12345", "123", 0},
                                   {"K|M:2,3|12345", "167", 1},
                                   {"K|M:3|123,456,789", "147", 0},
                                   {"K|M:3|123,456,789", "174", 1},
                                   {"K|M:3|11,0,9", "100", 0},  // a digit listed twice counts twice
                                   {"K|M:3|*,*,*", "579", 0},
                               });
    EXPECT_EQ(shown(rows("匹配过滤", "K|M:3|123,456,789", "174")[0]),
              std::make_tuple("K|M:3|123,456,789", "1", int(kJudgeFail)));
    // Refused: an unknown letter, two or four groups, a letter count, no groups, and '*' mixed
    // with a digit.
    expectUnreadable("匹配过滤", {"K|X:1|1", "K|M:1|12,3", "K|M:a|1", "K|M:1", "K|M:1|1*", "K|M:1|1,2,3,4"});
}

}  // namespace
}  // namespace cf::filters::test
