// 超级媒体, 平均命中, 超级分布, 超级对比, 交集滤除 and 交集保留.

#include <gtest/gtest.h>

#include "kind_fixture.h"

namespace cf::filters::test {
namespace {

// Alias for the count reported when a code is removed at once. The tables use it wherever a
// super-failing line outruns the super tolerance, and the last test checks that such a count
// always comes with a super-failing check row.
constexpr int kRemove = kRemoveAtOnce;

// The check rows shown when only failing rows are asked for, with the counts.
TDebugResult failingRows(std::string_view name, const std::string& settings, std::string_view code) {
    // EXPECT_TRUE reports an unreadable setting but does not stop the helper, so DebugCheck still
    // runs on whatever prepare managed to read.
    const auto p = prepare(name, settings);
    EXPECT_TRUE(p.ok) << name << " " << settings;
    TDebugResult result;
    // Passing false asks for failing rows only; the no-media test passes true to ask for every
    // row.
    p.filter->DebugCheck(code, false, result);
    return result;
}

// Each digit is looked up in the group at its own place, so 147 against 0123,456,789 hits 3 times
// and 100 hits once. A K line fails when the hit count lies outside the first range and
// super-fails outside the second. A D line fails inside the first range and super-fails inside the
// second, so D 0-2:3-3 on 100 fails but stays at 1. A single group serves all three places, as
// K|147 on 147 shows.
TEST(SupMediaFlt, LinesFailAndSuperFailByTheirRanges) {
    expectFailures("超级媒体", {
                                   {"K|0123,456,789:0-2:0-3", "147", 1},  // 3 hits: fails, inside the error range
                                   {"K|0123,456,789:0-2:0-3", "100", 0},
                                   {"D|0123,456,789:0-2:0-3", "100", kRemove},  // 1 hit: fails and super-fails
                                   {"D|0123,456,789:0-2:0-3", "147", 0},
                                   {"D|0123,456,789:0-2:3-3", "100", 1},
                                   {"K|0123,456,789:3-3:1-3", "555", 1},
                                   {"K|0123,456,789:3-3:2-3", "555", kRemove},
                                   {"K|147:3-3:0-3;K|258:3-3:0-3;D|369:1-3:9-9", "147", 1},  // straight: 3, 0, 0 hits
                                   {"K|11,2,3:4-4:0-9", "123", 0},  // a repeated digit counts twice
                                   {"K| 0123,456,789 : 0 - 2 :0-3", "147", 1},  // blanks around numbers read
                               });
}

// On 555 both twoSuper lines super-fail. The S| range says how many super-failing lines are
// tolerated: with S|0-2 the two count as 2 plain failures, and with S|0-1 the second one removes
// the code. An S| minimum of 1 removes even 100, which fails no line at all.
TEST(SupMediaFlt, SuperToleranceCountsSuperFailingLines) {
    const std::string twoSuper = "K|0123,456,789:3-3:2-3;K|147:3-3:2-3";  // 555: 1 and 0 hits, both super-fail
    expectFailures("超级媒体", {
                                   {twoSuper.c_str(), "555", kRemove},  // no "S|": the first one removes
                                   {("S|0-1;" + twoSuper).c_str(), "555", kRemove},
                                   {("S|0-2;" + twoSuper).c_str(), "555", 2},
                                   {("E|0-5;S|2-2;" + twoSuper).c_str(), "555", 2},
                                   // No super-failing line is below the minimum 1.
                                   {"S|1-2;K|0123,456,789:0-2:0-3", "147", kRemove},
                                   {"S|1-2;K|0123,456,789:0-2:0-3", "100", kRemove},
                                   {"S|0-2;K|0123,456,789:0-2:0-3", "147", 1},
                               });
    // 999999 passes through the own tolerance.
    const auto p = prepare("超级媒体", "E|1-1;D|0123,456,789:0-2:0-3");
    EXPECT_EQ(p.filter->Check("100"), kRemove);
    // With S|0-1 the single failure on 147 stays a plain failure, and Check turns that count of 1,
    // inside E|0-1, into 0. The tables above still show counts inside an E| range, such as 2 under
    // E|0-5.
    const auto tolerant = prepare("超级媒体", "E|0-1;S|0-1;K|0123,456,789:0-2:0-3");
    EXPECT_EQ(tolerant.filter->Check("147"), 0);
}

// The second read must reset HasSuperTolerance. If it did not, 400, which has no hit and so lies
// outside 1-3, would still be tolerated and counted as 1.
TEST(SupMediaFlt, ASecondParseForgetsTheSuperTolerance) {
    auto p = prepare("超级媒体", "S|0-3;K|0123,456,789:3-3:1-3");
    ASSERT_TRUE(p.filter->HasSuperTolerance);
    EXPECT_EQ(p.filter->CountFailures("400"), 1);
    // Assigning Settings and calling Prepare again is how the same filter object re-reads its
    // settings.
    p.filter->Settings = "K|0123,456,789:3-3:1-3";
    ASSERT_TRUE(p.filter->Prepare(noFilterContext()));
    EXPECT_FALSE(p.filter->HasSuperTolerance);
    // 555 hits once, outside 3-3 but inside 1-3, so it is a plain failure with or without a
    // tolerance.
    EXPECT_EQ(p.filter->CountFailures("555"), 1);
    EXPECT_EQ(p.filter->CountFailures("400"), kRemove) << "no hit: super-fails without a tolerance";
}

// The S| line makes no row, so four lines give three rows. On 100 each line hits once: the first K
// line passes inside 0-2, the D line super-fails inside 0-3, and K|147 fails outside 3-3 but
// inside 0-3.
TEST(SupMediaFlt, CheckRowsShowHitsAndJudges) {
    const std::string settings = "S|0-5;K|0123,456,789:0-2:0-3;D|0123,456,789:0-2:0-3;K|147:3-3:0-3";
    const auto all = rows("超级媒体", settings, "100");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(shown(all[0]), std::make_tuple("K|0123,456,789:0-2:0-3", "1", int(kJudgePass)));
    EXPECT_EQ(shown(all[1]), std::make_tuple("D|0123,456,789:0-2:0-3", "1", int(kJudgeSuperFail)));
    EXPECT_EQ(shown(all[2]), std::make_tuple("K|147:3-3:0-3", "1", int(kJudgeFail)));
    // Only the D row and the K|147 row fail; SupErrCount counts the one super-failing row among
    // them.
    const auto failing = failingRows("超级媒体", settings, "100");
    EXPECT_EQ(failing.Items.size(), 2u);
    EXPECT_EQ(failing.ErrCount, 2);
    EXPECT_EQ(failing.SupErrCount, 1);
}

// Blank settings, tolerance lines alone, missing ranges or groups, and non-numeric bounds are all
// refused.
TEST(SupMediaFlt, RefusesWhatItCannotRead) {
    expectUnreadable("超级媒体", {"", "  ", "E|0-1", "E|0-1;S|0-1", "K|0123,456,789", "K|0123,456,789:0-2",
                                  "K|0123,456,789:0-2:0", "K|0123,456,789:a-2:0-3", "K|1,2,3:0-2:0-x",
                                  "S|x-1;K|1,2,3:0-2:0-3"});
    // UnreadableLine names the line that could not be read, even when a readable line comes before
    // it.
    const auto p = prepare("超级媒体", "K|1,2,3:0-2:0-3;K|1,2,3:0-");
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.filter->UnreadableLine, "K|1,2,3:0-");
}

// Each line after the range gives a hit count. The average over those lines, rounded to two
// decimals, passes inside the range and fails outside it. In eighths, 123 hits only the 100 line,
// so the average is 1/8 = 0.125. For 111, three hits over eight lines give 0.375, and that tie
// also lands on the even hundredth.
TEST(ShotAvgFlt, AverageHitsRoundedToTwoDecimals) {
    const std::string eighths = "0.12-0.12;100;999;999;999;999;999;999;999";
    expectFailures("平均命中", {
                                   {"0.35-0.85;0123,456,789;147", "147", 1},  // 3 and 3: 3.00
                                   {"0.35-0.85;0123,456,789;147", "000", 0},  // 1 and 0: 0.50
                                   {"0.35-0.85;0123,456,789;147", "100", 1},  // 1 and 1: 1.00
                                   {"0.33-0.33;123;456;789", "100", 0},       // 0.333...
                                   {"0.34-1;123;456;789", "100", 1},
                                   {eighths.c_str(), "123", 0},  // 0.125: the tie goes to the even 0.12
                                   {"0.38-0.38;111;999;999;999;999;999;999;999", "111", 0},  // 0.375 to 0.38
                                   {"E|0-1;S|0-1;0.35-0.85;0123,456,789;147", "147", 1},
                                   {"1-1;0123,456,789", "100", 0},    // both ends belong to the range
                                   {"1.5-1;0123,456,789", "100", 1},  // a minimum above the maximum
                                   {"0123,456,789", "900", 0},  // no range line: 0-0, and the line is a media
                                   {"0123,456,789", "147", 1},
                               });
    // The row shows the average without trailing zeros, 3 for 3.00 and 0.5 for 0.50, and replaces
    // the media lines with a fixed text.
    EXPECT_EQ(shown(rows("平均命中", "0.35-0.85;0123,456,789;147", "147")[0]),
              std::make_tuple("媒体数据（略）:0.35-0.85", "3", int(kJudgeFail)));
    EXPECT_EQ(shown(rows("平均命中", "1-2.5;0123,456,789;147", "000")[0]),
              std::make_tuple("媒体数据（略）:1-2.5", "0.5", int(kJudgeFail)));
}

// Refused forms include a range alone, missing or non-numeric bounds, nan, and a bound as large as
// 1e30.
TEST(ShotAvgFlt, WithoutMediaNothingFails) {
    expectUnreadable("平均命中", {"", "0.35-0.85", "E|0-1;S|0-1;0.35-0.85", "a-0.85;123", "0.35-x;123",
                                  "0.35-;123", "-0.85;123", "nan-1;123", "0-1e30;123"});
    // A run told to go on judges with what was read: no media, no failure.
    const auto p = prepare("平均命中", "0.35-0.85");
    // The failed prepare leaves a usable filter; the assertion only confirms that a range-only
    // setting counts as unreadable.
    ASSERT_FALSE(p.ok);
    EXPECT_EQ(p.filter->Check("147"), 0);
    TDebugResult result;
    p.filter->DebugCheck("147", true, result);
    EXPECT_TRUE(result.Items.empty());
}

// Two media lines stand between TJ: and the first |, and the item rows follow it.
const std::string kTwoMedia = "TJ:0123,456,789/147,258,369/|";

// On 147 the two media hit 3 and 1 times, so classes M1 and M3 each count one media. A row fails
// when its class count lies outside the first band, as a count of 1 lies outside 0-0. The item
// part after the second | sets an E range of failing rows that the item tolerates and an S range
// over rows that go beyond their band.
TEST(SupFBFlt, CountsMediaByHitClass) {
    const std::string m3 = kTwoMedia + "M3:0-0+0-1/";
    const std::string m3m1 = kTwoMedia + "M3:0-0+0-1/M1:0-0+0-0/|";
    expectFailures("超级分布", {
                                   {(m3 + "|").c_str(), "147", 1},  // hits 3 and 1: one media hit 3 times
                                   {(m3 + "|").c_str(), "000", 0},  // hits 1 and 0
                                   {m3.c_str(), "147", 1},          // no second "|": no item part
                                   {(m3 + "|;" + m3 + "|").c_str(), "147", 2},
                                   // 147: both rows fail, the M1 row beyond its band.
                                   {(m3m1 + "E:0-1").c_str(), "147", 1},
                                   {(m3m1 + "E:0-2").c_str(), "147", 0},
                                   {(m3m1 + "E:0-2S:0-0").c_str(), "147", 1},
                                   {(m3m1 + "E:0-2S:1-1").c_str(), "147", 0},
                                   {(m3m1 + "E:2-2").c_str(), "000", 1},  // only the M1 row fails
                                   // More than three hits is no class: the rows see no media.
                                   {"TJ:11,2,3/|M3:0-0+0-0/M0:0-0+0-0/|", "123", 0},
                               });
    // Check answers 0 when the failure count lies inside E|1-1 and 1 when it does not. So 147,
    // which fails one item, passes, and 000, which fails none, fails.
    const auto p = prepare("超级分布", "E|1-1;" + m3 + "|");
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.filter->Check("147"), 0);
    EXPECT_EQ(p.filter->Check("000"), 1);
    // The row value lists the media count of each class from M0 to M3; E:0-1 lets the single
    // failing M3 row pass.
    EXPECT_EQ(shown(rows("超级分布", m3 + "|E:0-1", "147")[0]),
              std::make_tuple("媒体数据（略）|M3:0-0+0-1/|E:0-1", "M0:0/M1:1/M2:0/M3:1", int(kJudgePass)));
    EXPECT_EQ(shown(rows("超级分布", m3 + "|", "147")[0]),
              std::make_tuple("媒体数据（略）|M3:0-0+0-1/|", "M0:0/M1:1/M2:0/M3:1", int(kJudgeFail)));
}

// Refused: no TJ: prefix, no row part, class M4, a row with one band, non-numeric bands, a
// malformed item part, and an S| line before TJ:.
TEST(SupFBFlt, RefusesWhatItCannotRead) {
    expectUnreadable("超级分布", {"", "E|0-1", "123/|M3:0-0+0-0/|", "TJ:123/", "TJ:123/|M4:0-0+0-0/|",
                                  "TJ:123/|M3:0-0/|", "TJ:123/|M3:a-0+0-0/|", "TJ:123/|3:0-0+0-0/|",
                                  "TJ:123/|M3:0-0+0-0/|E:x-1", "TJ:123/|M3:0-0+0-0/|E:0-1S:0",
                                  "S|0-1;TJ:123/|M3:0-0+0-0/|"});
}

const std::string kCompare = "MA|0123,456,789\\MB|147,258,369;";  // the media table line

// Hits are counted by place on each medium, and MA minus MB is judged against the first band. A
// difference outside the second band super-fails, which removes only under E| with S|. On 147 the
// difference is 3 - 1 = 2, and on 123 it is 1 - 3 = -2.
TEST(SupMCompFlt, DifferenceOfHitsOnTwoMedia) {
    const std::string wide = kCompare + "MA|0123,456,789-MB|147,258,369:-1~1|-2~2";
    const std::string narrow = kCompare + "MA|0123,456,789-MB|147,258,369:-1~1|-1~1";
    expectFailures("超级对比", {
                                   {wide.c_str(), "159", 0},  // 3 - 3
                                   {wide.c_str(), "000", 0},  // 1 - 0
                                   {wide.c_str(), "147", 1},  // 3 - 1
                                   {wide.c_str(), "123", 1},  // 1 - 3
                                   {narrow.c_str(), "147", 1},  // no "S|": the band plays no part
                                   {("E|0-2;S|0-0;" + narrow).c_str(), "147", kRemove},
                                   {("E|0-2;S|0-1;" + narrow).c_str(), "147", 1},
                                   // Without an own tolerance the first failing line ends the count.
                                   {("S|0-0;" + narrow).c_str(), "147", 1},
                               });
    // Lines may name the media as A and B. The third line's -3~3 takes the difference of 2, so
    // only two rows fail.
    const auto r = failingRows("超级对比", kCompare + "A|0123,456,789-B|147,258,369:-1~1|-2~2;"
                                                      "A|0123,456,789-B|147,258,369:-1~1|-1~1;"
                                                      "A|0123,456,789-B|147,258,369:-3~3|-3~3", "147");
    ASSERT_EQ(r.Items.size(), 2u);
    EXPECT_EQ(shown(r.Items[0]), std::make_tuple("A|0123,456,789-B|147,258,369:-1~1|-2~2", "2", int(kJudgeFail)));
    EXPECT_EQ(shown(r.Items[1]), std::make_tuple("A|0123,456,789-B|147,258,369:-1~1|-1~1", "2", int(kJudgeSuperFail)));
    EXPECT_EQ(r.ErrCount, 2);
    EXPECT_EQ(r.SupErrCount, 1) << "outside the band even without an S| line";
}

// Refused: a rule with no media table before it, a missing |, one-band ranges, non-numeric bounds,
// and a missing - between the media.
TEST(SupMCompFlt, RefusesWhatItCannotRead) {
    expectUnreadable("超级对比", {"", "MA|0123,456,789-MB|147,258,369:-1~1|-2~2",  // taken as the media table
                                  ";A0123-B147:-1~1", ";A|1,2,3-B|4,5,6:-1~1", ";A|1,2,3-B|4,5,6:a~1|-2~2",
                                  ";A|1,2,3-B|4,5,6:-1~1|-2~x", ";A|1,2,3-B|4,5,6:-1|-2~2", ";A|1,2,3B|4,5,6:-1~1|-2~2"});
}

// 交集保留 fails every code the lines do not cover, and 交集滤除 fails every code they do. The pattern 1*3
// covers the ten codes 1x3, which gives the 990 failing codes.
TEST(IntersectionFlt, CoveredCodesAreRemovedOrKept) {
    EXPECT_EQ(failingCodes("交集保留", "123"), 999);
    EXPECT_EQ(failures("交集保留", "123", "123"), 0);
    EXPECT_EQ(failingCodes("交集保留", "1*3"), 990);
    for (const char* kept : {"103", "133", "193"}) EXPECT_EQ(failures("交集保留", "1*3", kept), 0) << kept;
    EXPECT_EQ(failures("交集保留", "1*3", "154"), 1);
    // 4 × 3 × 3 = 36 codes take their three digits, place by place, from 0123, 456 and 789.
    EXPECT_EQ(failingCodes("交集滤除", "0123,456,789"), 36);
    // 123 plus the ten 4x6 codes give 11; the tolerance lines add nothing to the count.
    EXPECT_EQ(failingCodes("交集滤除", "E|0-1;S|0-1;123;4*6"), 11);
    // No code lies in both lines, because a 1x3 code has 3 at the units, outside 789. So the kept
    // codes add up to 36 + 10.
    EXPECT_EQ(failingCodes("交集保留", "0123,456,789;1*3"), 1000 - 36 - 10);
    // Covered means hit exactly three times: with the hundreds listed twice,
    // 12x and 1x3 are (but for 123), 123 itself (4 hits) is not.
    EXPECT_EQ(failingCodes("交集滤除", "11,2,3"), 18);
    EXPECT_EQ(failures("交集滤除", "11,2,3", "123"), 0);
    // The row shows 存在 or 不存在 for whether the lines cover the code. The same 存在 passes under 交集保留
    // and fails under 交集滤除.
    EXPECT_EQ(shown(rows("交集保留", "1*3", "153")[0]), std::make_tuple("(略)......", "存在", int(kJudgePass)));
    EXPECT_EQ(shown(rows("交集保留", "1*3", "154")[0]), std::make_tuple("(略)......", "不存在", int(kJudgeFail)));
    EXPECT_EQ(shown(rows("交集滤除", "123", "123")[0]), std::make_tuple("(略)......", "存在", int(kJudgeFail)));
    expectUnreadable("交集滤除", {"", "E|0-1", "E|0-1;S|0-1"});
    expectUnreadable("交集保留", {"", "E|0-1;S|0-1"});
}

// For every code the count agrees with the failing check rows (a count of
// 999999 with a super-failing row).
TEST(MediaKinds, CheckRowsAgreeWithTheCountForEveryCode) {
    // One readable setting per kind, and each must fail some code and pass some code.
    const std::pair<const char*, std::string> cases[] = {
        {"超级媒体", "K|0123,456,789:0-2:0-3;D|147,258,369:1-1:1-2;K|1*3:2-3:0-3"},
        {"平均命中", "0.35-0.85;0123,456,789;147;258,369,147"},
        {"平均命中", "0.12-0.38;100;111;999;999;999;999;999;999"},
        {"平均命中", "1-1.5;0123,456,789;147"},
        {"超级分布", kTwoMedia + "M0:0-0+0-1/M3:0-0+0-1/|;" + kTwoMedia + "M1:1-1+0-2/M2:0-0+0-1/|E:0-1S:0-0"},
        {"超级对比", "E|0-9;;A|0123,456,789-B|147,258,369:-1~1|-2~2;A|147-B|1*3:0~0|-1~1"},
        {"交集滤除", "0123,456,789;1*3"},
        {"交集保留", "0123,456,789;1*3"},
    };
    for (const auto& [name, settings] : cases) {
        const auto p = prepare(name, settings);
        ASSERT_TRUE(p.ok) << name << " " << settings;
        int failing = 0;
        for (const auto& code : number::allCodes()) {
            TDebugResult r;
            p.filter->DebugCheck(code, false, r);
            const int count = p.filter->CountFailures(code);
            // A removed code only needs some super-failing row; any other count must equal
            // ErrCount exactly. ASSERT_EQ stops the case at the first mismatching code.
            if (count == kRemove) {
                EXPECT_GT(r.SupErrCount, 0) << name << " " << code;
            } else {
                ASSERT_EQ(count, r.ErrCount) << name << " " << settings << " " << code;
            }
            failing += count > 0 ? 1 : 0;
        }
        // These bounds keep a case from being all-pass or all-fail, where agreement would prove
        // little.
        EXPECT_GT(failing, 0) << name << " " << settings;
        EXPECT_LT(failing, 1000) << name << " " << settings;
    }
}

}  // namespace
}  // namespace cf::filters::test
