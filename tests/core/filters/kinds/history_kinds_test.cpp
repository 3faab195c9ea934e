// 历史开奖, 历史个数, 号码遗传, 遗漏总值, 邻期组合, 3D变换 and 号码生克.

#include <gtest/gtest.h>

#include "core/number/miss_total.h"
#include "kind_fixture.h"

namespace cf::filters::test {
namespace {

// Issues 001 to 006 of one day; 005 is selected. 004, the newest record
// before it, is not drawn yet but has a trial number; 006 lies after it.
number::IndicatorContext undrawnNewest() {
    // Each record holds an issue, a result, a trial number and a time. An empty result means the
    // issue is not drawn yet.
    static const std::vector<number::Draw> draws = {
        {"240101001", "123", "321", "2024-01-01 10:00:00"}, {"240101002", "455", "000", "2024-01-01 10:10:00"},
        {"240101003", "789", "", "2024-01-01 10:20:00"},    {"240101004", "", "987", "2024-01-01 10:30:00"},
        {"240101005", "", "", "2024-01-01 10:40:00"},       {"240101006", "999", "", "2024-01-01 10:50:00"},
    };
    number::IndicatorContext ctx;
    // Records from 006 on lie after the selection and must not count.
    ctx.selectedIssue = "240101005";
    ctx.referenceResult = "789";
    ctx.history = draws;
    return ctx;
}

// sevenDraws() with another issue selected.
number::IndicatorContext selecting(std::string issue, std::string reference) {
    // Keeps the seven draws but moves the selection and its reference.
    auto ctx = sevenDraws();
    ctx.selectedIssue = std::move(issue);
    ctx.referenceResult = std::move(reference);
    return ctx;
}

// Like expectUnreadable, but with the draws that the history kinds need, so a refusal comes from
// the text rather than from missing history.
void expectUnreadableIn(std::string_view name, const number::IndicatorContext& ctx,
                        std::initializer_list<const char*> settings) {
    for (const char* text : settings) EXPECT_FALSE(prepare(name, text, ctx).ok) << name << " " << text;
}

// Each kind with a body and the context it needs.
struct KindCase {
    const char* name;
    const char* body;
    const char* unreadable;
    // Whether Prepare refuses when no draw precedes the selected issue.
    bool needsHistory;
};

// 号码遗传 carries its reference in the line, and 3D变换 and 号码生克 work from the code alone, so these
// three need no history.
const KindCase kKinds[] = {
    {"历史开奖", "R|所有开奖:所有", "R|所有:10", true},
    {"历史个数", "冷温热|3热号个数:1", "冷温热|0热号个数:1", true},
    {"号码遗传", "123|数字遗传号码:1", "12|数字遗传号码:1", false},
    {"遗漏总值", "YYY|数字遗漏总值:0,1,2,3", "YYN|数字遗漏总值:0", true},
    {"邻期组合", "邻期位和|百位:9", "邻期位和|千位:9", true},
    {"3D变换", "H|1D:8", "H|1D:08", false},
    {"号码生克", "A1:5SB3:0,5", "A1:5SB3:05", false},
};

std::string dk(const char* kind, const char* body) { return std::string(kind) + body; }

// A line that does not concern a code shows "(空)" in its row.
bool concerns(const TFilter& filter, const std::string& code) {
    TDebugResult result;
    filter.DebugCheck(code, true, result);
    // Only the first row is read. A filter listing no rows counts as concerning the code.
    return result.Items.empty() || result.Items.front().Value != "(空)";
}

// A tolerance header and what Check gives for a code failing `failed` of two lines.
struct Header {
    const char* text;
    // Maps the number of failed lines, 0 or 1 here, to the Check result the header should give.
    int (*check)(int failed);
};

// No header: any failure fails. "E|1-1": only a single failure passes. "e|2-3": both 0 and 1 lie
// below 2, so every code fails.
const Header kHeaders[] = {
    {"", [](int failed) { return failed > 0 ? 1 : 0; }},
    {"E|1-1;", [](int failed) { return failed == 1 ? 0 : 1; }},
    {"e|2-3\r\n", [](int) { return 1; }},  // fewer than 2 fail
};

// A "K|" line fails exactly the concerned codes its "D|" twin passes.
TEST(HistoryKinds, KeepAndRemoveLinesAgreeWithTheRowsAndTheTolerance) {
    // Twin lines with one body make a concerned code fail exactly one of them and an unconcerned
    // one neither. Which case applies is read from the rows, so the check covers kinds like 号码生克
    // that skip some codes.
    const auto ctx = sevenDraws();
    for (const auto& k : kKinds) {
        for (const auto& header : kHeaders) {
            const auto p = prepare(k.name, header.text + dk("D|", k.body) + ";" + dk("K|", k.body), ctx);
            ASSERT_TRUE(p.ok) << k.name << header.text;
            for (const auto& code : number::allCodes()) {
                const int failed = concerns(*p.filter, code) ? 1 : 0;
                TDebugResult all;
                p.filter->DebugCheck(code, true, all);
                ASSERT_EQ(p.filter->CountFailures(code), failed) << k.name << code;
                ASSERT_EQ(p.filter->Check(code), header.check(failed)) << k.name << header.text << code;
                ASSERT_EQ(all.ErrCount, failed) << k.name << code;
                ASSERT_EQ(all.Items[0].Condition, dk("D|", k.body)) << "the line as stored";
            }
        }
    }
}

TEST(HistoryKinds, UnreadableLinesMakeTheSettingsInvalid) {
    const auto ctx = sevenDraws();
    for (const auto& k : kKinds) {
        const std::string good = dk("K|", k.body);
        // A trailing ";" is accepted.
        ASSERT_TRUE(prepare(k.name, good + ";", ctx).ok) << k.name;
        // The same refusals as for the other kinds, read with the seven draws in place.
        for (const std::string& settings : {dk("K|", k.unreadable), good + ";" + dk("D|", k.unreadable),
                                            dk("X|", k.body), std::string(k.body), good + ";;" + good,
                                            std::string("E|0-1")}) {
            const auto p = prepare(k.name, settings, ctx);
            EXPECT_FALSE(p.ok) << k.name << " " << settings;
            // A refusal also drops the good line before the bad one.
            EXPECT_EQ(p.filter->CountFailures("123"), 0) << k.name << " " << settings << ": no condition kept";
        }
    }
}

TEST(HistoryKinds, WithoutADrawBeforeTheSelectedIssueTheHistoryKindsRefuse) {
    // Both contexts leave no draw before the selected issue.
    const auto first = selecting("240101001", "");  // nothing before the first issue
    for (const auto& k : kKinds) {
        for (const auto* ctx : {&number::emptyContext(), &first}) {
            const auto p = prepare(k.name, dk("K|", k.body), *ctx);
            // Only the history kinds refuse. A refused filter counts no failure, so it removes
            // nothing.
            EXPECT_EQ(p.ok, !k.needsHistory) << k.name;
            if (!p.ok) {
                EXPECT_EQ(p.filter->CountFailures("123"), 0) << k.name << ": refused, it removes nothing";
            }
        }
    }
}

TEST(HisKjFlt, ComparesWithTheDrawsOfTheWindow) {
    const auto ctx = undrawnNewest();
    // Window 1 takes only 004, whose result is empty. Window 2 adds 003, so one code (789) fails,
    // and 所有 takes the three results before 005.
    EXPECT_EQ(failingCodes("历史开奖", "D|R|所有开奖:1", ctx), 0) << "the newest record has no result yet";
    EXPECT_EQ(failingCodes("历史开奖", "D|R|所有开奖:2", ctx), 1);
    EXPECT_EQ(failingCodes("历史开奖", "D|R|所有开奖:所有", ctx), 3) << "123, 455, 789; not 999, drawn later";
    // "S" reads trial numbers: 004, 003 and 002 give 987, nothing and 000, so two codes fail.
    EXPECT_EQ(failingCodes("历史开奖", "D|S|所有开奖:3", ctx), 2) << "trial numbers 987 and 000";
    // 定位两码 keeps positions: 780 shares 7 and 8 in place with 789, and 870 does not. A window of 0
    // matches nothing.
    expectFailures("历史开奖",
                   {
                       {"D|R|所有开奖:2", "789", 1},
                       {"D|R|所有开奖:所有", "999", 0},
                       {"D|S|所有开奖:1", "987", 1},
                       {"K|R|组六特征:所有", "321", 0},
                       {"K|R|组六特征:所有", "545", 1},  // 455 is a 组三
                       {"K|R|组三特征:所有", "554", 0},
                       {"K|R|组三特征:所有", "123", 1},
                       {"D|R|组选两码:2", "978", 1},  // 78 of 789, in any order
                       {"D|R|组选两码:2", "790", 0},
                       {"D|R|定位两码:2", "780", 1},
                       {"D|R|定位两码:2", "089", 1},
                       {"D|R|定位两码:2", "870", 0},
                       {"D|R|任位两码:2", "078", 1},
                       {"D|R|任位两码:2", "807", 0},
                       {"D|R|差值两码:所有", "567", 1},  // differences -1 -1, as 123 and 789
                       {"D|R|差值两码:所有", "566", 1},  // -1 0, as 455
                       {"D|R|差值两码:所有", "765", 0},
                       {"D|R|所有开奖:0", "789", 0},
                   },
                   ctx);
    // The row value is 符合 or 不符合.
    EXPECT_EQ(shown(rows("历史开奖", "D|R|所有开奖:2", "789", ctx)[0]),
              std::make_tuple("D|R|所有开奖:2", "符合", int(kJudgeFail)));
    EXPECT_EQ(shown(rows("历史开奖", "D|R|所有开奖:2", "788", ctx)[0]),
              std::make_tuple("D|R|所有开奖:2", "不符合", int(kJudgePass)));
    // Refused: an unknown source, a window word other than 所有, no window, a colon for the bar, and
    // an unknown item.
    expectUnreadableIn("历史开奖", ctx,
                       {"D|X|所有开奖:2", "D|R|所有开奖:全部", "D|R|所有开奖", "D|R:所有开奖:2", "D|R|全部开奖:2"});
}

TEST(HisCountExFlt, CountsDigitsInTheSetsOfTheSelectedIssue) {
    const auto ctx = sevenDraws();  // cold 046789, warm 35, hot 12; 邻 02, 孤 3-9, 传 1; 复 1, 隔 0
    // Hot digits are 1 and 2, so the codes made only of them number 2 × 2 × 2 = 8.
    EXPECT_EQ(failingCodes("历史个数", "D|冷温热|3热号个数:3", ctx), 8) << "all three digits 1 or 2";
    // The digit before the name picks the class. 351 has two warm digits (3 and 5), not one, so
    // the keep line fails it; 301 has one.
    expectFailures("历史个数",
                   {
                       {"K|冷温热|2温号个数:1", "351", 1},
                       {"K|冷温热|2温号个数:1", "301", 0},
                       {"K|冷温热|1冷号个数:3", "409", 0},
                       {"K|邻孤传|3传号个数:1", "123", 0},
                       {"K|邻孤传|3传号个数:1", "111", 1},
                       {"K|邻孤传|1邻号个数:2", "029", 0},
                       {"D|复隔中|2隔号个数:2,3", "100", 1},
                       {"D|复隔中|2隔号个数:2,3", "101", 0},
                       {"K|冷温热|3温号个数:2", "112", 1},  // the class name is not read: class 3, hot
                       {"K|冷温热|3:3", "112", 0},
                   },
                   ctx);
    // Repeated digits each count: 121 holds three hot digits.
    EXPECT_EQ(shown(rows("历史个数", "D|冷温热|3热号个数:3", "121", ctx)[0]),
              std::make_tuple("D|冷温热|3热号个数:3", "3", int(kJudgeFail)));
    // Refused: a two-part set name, class 4, no class digit, a letter count, no bar, and an empty
    // class.
    expectUnreadableIn("历史个数", ctx,
                       {"D|冷温|3热号个数:3", "D|冷温热|4热号个数:3", "D|冷温热|热号个数:3", "D|冷温热|3热号个数:x",
                        "D|冷温热3:3", "D|冷温热|:3"});
}

TEST(HisCountExFlt, TheSetsFollowTheSelectedIssue) {
    const std::string line = "K|邻孤传|3传号个数:3";
    // With reference 111 the carried digit is 1, so 000 has none and fails the count 3.
    EXPECT_EQ(failures("历史个数", line, "000", sevenDraws()), 1) << "at 008 the reference is 111";
    // Selecting 007 makes the reference 000, so all three digits are carried and the line keeps
    // 000.
    EXPECT_EQ(failures("历史个数", line, "000", selecting("240101007", "000")), 0);
}

TEST(InheritFlt, ComparesWithTheReferenceInTheLine) {
    // Only 123 itself agrees in all three positions.
    EXPECT_EQ(failingCodes("号码遗传", "D|123|同位遗传号码:3"), 1);
    // 7 × 7 × 7 = 343 codes avoid 1, 2 and 3 and pass; every other code fails.
    EXPECT_EQ(failingCodes("号码遗传", "K|123|数字遗传号码:0"), 1000 - 343) << "keeps the codes without 1, 2, 3";
    // 同位 compares position by position: 124 agrees in two places and 321 only in the tens. 325 has
    // the same odd-even-odd pattern as 123, so its parity agreement is 3.
    expectFailures("号码遗传", {
                                   {"D|123|同位遗传号码:3", "123", 1},
                                   {"D|123|同位遗传号码:2,3", "124", 1},
                                   {"D|123|同位遗传号码:2,3", "321", 0},
                                   {"K|123|同位奇偶遗传:3", "325", 0},
                                   {"K|123|同位大小遗传:0", "999", 0},
                                   {"K|123|同位质合遗传:0", "468", 0},
                                   {"K|123|数字遗传号码:3", "312", 0},
                               });
    // 129 shares two digits with 123, not three, so the keep line fails it.
    EXPECT_EQ(shown(rows("号码遗传", "K|123|数字遗传号码:3", "129")[0]),
              std::make_tuple("K|123|数字遗传号码:3", "2", int(kJudgeFail)));
    // Refused: a two-digit or letter reference, an unknown item, a letter count, and no bar.
    expectUnreadable("号码遗传", {"D|12|同位遗传号码:3", "D|12a|同位遗传号码:3", "D|123|遗传:3",
                                  "D|123|同位遗传号码:x", "D|123同位遗传号码:3"});
}

TEST(MissSumFlt, SumsTheMissCountsOfTheMarkedPositions) {
    const auto ctx = sevenDraws();  // newest first: 111 000 678 135 125 124 123
    // A digit's miss count is how many records are newer than the latest one holding it; a digit
    // never seen counts all seven. For 221 with nYn, the newest tens digit 2 is in 125, four
    // records back, so 0 fails.
    expectFailures("遗漏总值",
                   {
                       {"D|YYY|数字遗漏总值:7", "123", 1},  // 0 + 4 + 3
                       {"D|YYY|同位遗漏总值:10", "123", 1},  // 0 + 4 + 6
                       {"K|YYY|数字遗漏总值:21", "999", 0},  // never drawn: every record, three times
                       {"K|Ynn|数字遗漏总值:7", "999", 0},
                       {"K|nnY|同位遗漏总值:0", "221", 0},
                       {"K|nYn|同位遗漏总值:0", "221", 1},
                   },
                   ctx);
    // Digit 2 is last in 125, 4 back, and digit 3 in 135, 3 back: 7 is not 5, so the remove line
    // passes.
    EXPECT_EQ(shown(rows("遗漏总值", "D|nYY|数字遗漏总值:5", "123", ctx)[0]),
              std::make_tuple("D|nYY|数字遗漏总值:5", "7", int(kJudgePass)));
    // Refused: an all-"n" mask, a two-letter mask, a lowercase mask, an unknown item, and a letter
    // value.
    expectUnreadableIn("遗漏总值", ctx,
                       {"D|nnn|数字遗漏总值:0", "D|YY|数字遗漏总值:0", "D|yyy|数字遗漏总值:0", "D|YYY|遗漏总值:0",
                        "D|YYY|数字遗漏总值:a"});
}

TEST(MissSumFlt, AgreesWithTheMissTotalOfEveryCode) {
    // With 006 selected, only 001 to 005 are walked, so the row value must equal MissTotal for
    // that context.
    const auto ctx = selecting("240101006", "678");  // the walks skip what is drawn from 006 on
    for (const char* kind : {"同位遗漏总值", "数字遗漏总值"}) {
        for (const char* mask : {"YYY", "YnY", "nnY"}) {
            // The value list only has to be readable; the row shows the total whatever the judge.
            const auto p = prepare("遗漏总值", std::string("K|") + mask + "|" + kind + ":0", ctx);
            ASSERT_TRUE(p.ok);
            for (const auto& code : number::allCodes()) {
                TDebugResult result;
                p.filter->DebugCheck(code, true, result);
                ASSERT_EQ(result.Items[0].Value,
                          std::to_string(number::MissTotal(kind, ctx.selectedIssue, code, mask, ctx)))
                    << kind << mask << code;
            }
        }
    }
}

TEST(NearFlt, AddsOrSubtractsTheReferenceDigit) {
    const auto ctx = withReference("358");
    // Code ones digit minus the reference's 8 is 0 only for ones digit 8: 100 codes.
    EXPECT_EQ(failingCodes("邻期组合", "D|邻期位差|个位:0", ctx), 100) << "ones digit 8, as the reference's";
    // Hundreds digit + 3 = 9 needs hundreds digit 6.
    EXPECT_EQ(failingCodes("邻期组合", "D|邻期位和|百位:9", ctx), 100) << "hundreds digit 6";
    // 190 gives 9 + 5 = 14, which is kept as 14. For the keep line, 101's tens digit gives 0 − 5 =
    // −5, which is listed, while 111's gives −4.
    expectFailures("邻期组合",
                   {
                       {"D|邻期位和|十位:14", "190", 1},  // no modulus
                       {"K|邻期位差|十位:-5,5", "101", 0},
                       {"K|邻期位差|十位:-5,5", "111", 1},
                   },
                   ctx);
    // 1 − 3 = −2 is listed, so the keep line passes.
    EXPECT_EQ(shown(rows("邻期组合", "K|邻期位差|百位:-2", "123", ctx)[0]),
              std::make_tuple("K|邻期位差|百位:-2", "-2", int(kJudgePass)));
    // Refused: an unknown operation, an unknown position, no position, a letter value, and no
    // values.
    expectUnreadableIn("邻期组合", ctx,
                       {"D|邻期位积|百位:1", "D|邻期位和|千位:1", "D|邻期位和:1", "D|邻期位和|百位:x", "D|邻期位和|百位"});
}

TEST(T3DChangeFlt, MatchesTheTransformText) {
    expectFailures("3D变换", {
                                 {"K|H|2D:35", "123", 0},
                                 {"K|H|1D:8", "123", 0},
                                 {"K|C|2D:11", "123", 0},
                                 {"K|C|1D:0", "123", 0},
                                 {"K|C|1D:1", "123", 1},
                                 {"D|H|2D:37", "307", 1},
                             });
    // Each of the two values is matched by ten codes, so 20 codes fail.
    EXPECT_EQ(failingCodes("3D变换", "D|H|2D:00,11"), 20) << "ten codes give each";
    // The row shows the transform text, 89, which is not 00, so the remove line passes.
    EXPECT_EQ(shown(rows("3D变换", "D|C|2D:00", "190")[0]), std::make_tuple("D|C|2D:00", "89", int(kJudgePass)));
    // Refused: an unknown letter, 3D, a 2D value of one digit, a 1D value of two, a colon for the
    // bar, and a letter.
    expectUnreadable("3D变换", {"D|X|2D:00", "D|H|3D:00", "D|H|2D:0", "D|H|1D:10", "D|H:2D:00", "D|H|2D:0a"});
}

TEST(TXSXKFlt, JudgesOnlyTheCodesHoldingDigitA) {
    // A code without digit A at the named place is not concerned and passes both kinds of line, as
    // 612 shows. An empty B list never holds, so the keep line fails 120.
    expectFailures("号码生克", {
                                   {"K|A1:5SB3:0,5", "510", 0},
                                   {"K|A1:5SB3:0,5", "512", 1},
                                   {"K|A1:5SB3:0,5", "612", 0},  // not concerned
                                   {"D|A2:3KB1:1,2", "930", 1},
                                   {"D|A2:3KB1:1,2", "131", 0},
                                   {"D|A2:3KB1:1,2", "000", 0},
                                   {"K|A3:0SB1:", "120", 1},  // no B digit: 相生 never holds
                               });
    // Of the codes concerned, 80 fail the keep line; the codes not concerned pass it.
    EXPECT_EQ(failingCodes("号码生克", "K|A1:5SB3:0,5"), 80);
}

TEST(TXSXKFlt, RowsOfCodesNotConcernedAreAlwaysListed) {
    const auto p = prepare("号码生克", "K|A1:5SB3:0,5;D|A1:6SB2:1");
    ASSERT_TRUE(p.ok);
    TDebugResult result;
    // The false argument normally lists only failing rows, but unconcerned rows appear anyway,
    // shown as "(空)" and passing. 612 has 6 first, so only the D line concerns it, and it fails.
    p.filter->DebugCheck("612", false, result);
    ASSERT_EQ(result.Items.size(), 2u);
    EXPECT_EQ(shown(result.Items[0]), std::make_tuple("K|A1:5SB3:0,5", "(空)", int(kJudgePass)));
    EXPECT_EQ(shown(result.Items[1]), std::make_tuple("D|A1:6SB2:1", "符合", int(kJudgeFail)));
    EXPECT_EQ(result.ErrCount, 1);
    TDebugResult concerned;
    // 510 is concerned by the keep line and passes it, so that row is dropped. The D line does not
    // concern 510, so its "(空)" row is the one listed.
    p.filter->DebugCheck("510", false, concerned);
    ASSERT_EQ(concerned.Items.size(), 1u) << "the passing concerned line is left out";
    EXPECT_EQ(concerned.Items[0].Value, "(空)");
    // Refused: position 4, an unknown relation letter, a two-digit value, a two-digit A, no
    // values, the letters swapped, and a letter value.
    expectUnreadable("号码生克", {"K|A4:5SB3:0", "K|A1:5XB3:0", "K|A1:5SB3:10", "K|A1:55SB3:0", "K|A1:5SB3",
                                  "K|B1:5SA3:0", "K|A1:5SB3:0,x"});
}

}  // namespace
}  // namespace cf::filters::test
