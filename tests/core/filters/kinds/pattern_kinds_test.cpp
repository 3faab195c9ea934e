// 奇偶过滤, 大小过滤, 012路过滤, 相对大小, 特征过滤 and 数据类型.

#include <gtest/gtest.h>

#include "core/filters/kinds/big_small_flt.h"
#include "core/filters/kinds/lu012_flt.h"
#include "kind_fixture.h"

namespace cf::filters::test {
namespace {

// Each case gives the number of failing codes, over every code, for one class setting.
TEST(ClassKinds, CountTheCodesOfAClass) {
    struct Case {
        const char* kind;
        const char* settings;
        int failing;
    };
    const Case cases[] = {
        {"奇偶过滤", "D|百位数:1", 500},   // odd hundreds
        {"奇偶过滤", "K|和数值:0", 500},   // odd sums
        {"奇偶过滤", "K|和数值:2", 1000},  // no parity is 2
        {"大小过滤", "D|百位数:1", 500},   // hundreds 5 to 9
        {"012路过滤", "K|百位数:0", 600},  // hundreds 0, 3, 6, 9 kept
        {"012路过滤", "K|合值:0", 600},    // 合值 0, 3, 6, 9 kept
    };
    for (const auto& c : cases) EXPECT_EQ(failingCodes(c.kind, c.settings), c.failing) << c.kind << c.settings;
}

// 大小过滤 puts span 5 in class 1 and span 4 in class 0, so 050 passes K|跨度值:1 and 040 fails it. On
// 423 the hundreds digit 4 has parity class 0, so D|百位数:1 passes.
TEST(ClassKinds, ClassValues) {
    expectFailures("大小过滤", {{"K|跨度值:1", "050", 0}, {"K|跨度值:1", "040", 1}, {"K|跨度值:0", "040", 0}});
    expectFailures("012路过滤", {{"K|合值:0", "111", 0}, {"K|合值:0", "112", 1}, {"D|合值:2", "125", 1}});
    EXPECT_EQ(shown(rows("012路过滤", "D|合值:2", "125")[0]), std::make_tuple("D|合值:2", "2", int(kJudgeFail)));
    EXPECT_EQ(shown(rows("奇偶过滤", "D|百位数:1", "423")[0]), std::make_tuple("D|百位数:1", "0", int(kJudgePass)));
    EXPECT_EQ(failures("奇偶过滤", "K|合值跨度:0", "123"), 1) << "no reference: no class";
}

// Binding route to a TOddEvenFlt& compiles only because T012LuFlt derives from it. classValue
// gives 1 for 5 and 0 for 4 under the big-small kind, and -1 for a negative value.
TEST(ClassKinds, DescendFromTheParityKind) {
    TBigSmallFlt big;
    T012LuFlt route;
    TOddEvenFlt& asParity = route;
    EXPECT_EQ(big.classValue(5), 1);
    EXPECT_EQ(big.classValue(4), 0);
    EXPECT_EQ(asParity.classValue(7), 1);
    EXPECT_EQ(big.classValue(-1), -1);
}

// The 271 codes are those holding a 9 somewhere, 1000 - 9 × 9 × 9. Only the 100 codes with 9 at
// the hundreds have their largest digit in that place.
TEST(XDBigSmallFlt, PlacesTheItemsDigit) {
    EXPECT_EQ(failingCodes("相对大小", "D|最大数|*:9"), 271);
    EXPECT_EQ(failingCodes("相对大小", "D|最大数|H:9"), 100);
    expectFailures("相对大小", {
                                   {"K|中间数|T:1", "112", 0},  // the second 1 stands at the tens
                                   {"K|中间数|T:1", "121", 1},
                                   {"K|最小数|O:5", "555", 0},
                                   {"K|最大数|H:5", "555", 0},
                                   {"K|最小数|H:1", "112", 0},
                                   {"K|最大数|O:2", "112", 0},
                                   {"K|最大数|T:7,8", "182", 0},
                                   {"K|最大数|T:7", "182", 1},
                               });
    // On 121 the middle digit is reported at the units as O:1, so T:1 fails. On 182 the largest
    // digit 8 stands at the tens, which is why 7,8 passes and 7 alone fails.
    EXPECT_EQ(shown(rows("相对大小", "K|中间数|T:1", "121")[0]),
              std::make_tuple("K|中间数|T:1", "O:1", int(kJudgeFail)));
    expectUnreadable("相对大小", {"K|最大数|Q:9", "K|最大数|HT:9", "K|最大数:9", "K|最大|H:9", "K|最大数|H:x"});
}

// A K line fails codes whose feature string is missing from its list, and a D line fails codes
// whose string is in it. An empty K list fails every code, as 123 shows.
TEST(CodeCharactFlt, MatchesFeatureStrings) {
    expectFailures("特征过滤", {
                                   {"K|奇偶特征:奇偶奇,偶奇偶", "123", 0},
                                   {"K|奇偶特征:奇偶奇,偶奇偶", "111", 1},
                                   {"D|上下平特征:平平平", "000", 1},
                                   {"D|012路特征:012,120", "012", 1},
                                   {"D|012路特征:012,120", "420", 1},
                                   {"D|012路特征:012,120", "147", 0},
                                   {"D|012路特征:012,120", "036", 0},
                                   {"K|大中小特征:", "123", 1},
                               });
    // The row value is the code's own feature string, 质质合 for 124.
    EXPECT_EQ(shown(rows("特征过滤", "K|质合特征:质质质", "124")[0]),
              std::make_tuple("K|质合特征:质质质", "质质合", int(kJudgeFail)));
    // A feature string must have exactly three characters of the named feature; a wrong length,
    // foreign characters or a bare item name is refused.
    expectUnreadable("特征过滤", {"K|奇偶特征:奇偶", "K|奇偶特征:奇偶奇奇", "K|奇偶特征:大小大", "K|奇偶:奇偶奇"});
}

TEST(CodeCharactFlt, HistoryFeaturesAreTakenAtTheSelectedIssue) {
    auto ctx = sevenDraws();  // warm 3 and 5, hot 1 and 2
    expectFailures("特征过滤", {{"K|冷温热特征:温温热", "351", 0}, {"K|冷温热特征:温温热", "046", 1}}, ctx);
    EXPECT_EQ(shown(rows("特征过滤", "K|冷温热特征:温温热", "046", ctx)[0]),
              std::make_tuple("K|冷温热特征:温温热", "冷冷冷", int(kJudgeFail)));
    // Moving selectedIssue moves the draws the features come from, so the same 351 now matches
    // 冷冷热.
    ctx.selectedIssue = "240101004";  // the window is 123, 124, 125
    EXPECT_EQ(failures("特征过滤", "K|冷温热特征:冷冷热", "351", ctx), 0);
    // Judged without a context, the feature is empty and no code fails, which matches the row's
    // empty value.
    EXPECT_EQ(failingCodes("特征过滤", "D|邻孤传特征:传传传"), 0) << "no history: no feature";
    EXPECT_EQ(shown(rows("特征过滤", "D|邻孤传特征:传传传", "111")[0]),
              std::make_tuple("D|邻孤传特征:传传传", "", int(kJudgePass)));
}

// AAA names 10 codes. 940 codes fail a keep list of 顺序三连 and 乱序三连, so 60 codes carry one of these
// two types.
TEST(DataTypeFlt, MatchesCategoryTexts) {
    EXPECT_EQ(failingCodes("数据类型", "D|基本类型:AAA"), 10);
    EXPECT_EQ(failingCodes("数据类型", "K|连号类型:顺序三连,乱序三连"), 940);
    EXPECT_EQ(failingCodes("数据类型", "K|号码区段:"), 1000) << "nothing ticked";
    EXPECT_EQ(shown(rows("数据类型", "D|隔号类型:三隔", "135")[0]),
              std::make_tuple("D|隔号类型:三隔", "三隔", int(kJudgeFail)));
    // Refused: an unknown type text, an unknown item name, and a missing colon.
    expectUnreadable("数据类型", {"D|基本类型:豹子", "D|基本:AAA", "D|基本类型"});
}

}  // namespace
}  // namespace cf::filters::test
