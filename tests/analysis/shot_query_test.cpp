// The hit query: patterns, templates, the check into the temporary table and
// the saved lines.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/shot_query.h"
#include "base/text_file.h"
#include "support/fake_dialogs.h"
#include "support/temp_dir.h"

namespace {

using cf::analysis::ShotPattern;
using cf::analysis::TArrWinMod;
using cf::analysis::TWinMod;
using cf::data::ShotResultRow;
using Rows = std::vector<ShotResultRow>;

const std::string kFirst = "一等奖";

// The cases show the pattern rules. A full match gives AAA. A reordering gives ABC when the three
// digits differ and ABB when one repeats. A matching run at the front or back gives AA*, A**, *AA
// or **A. Matches that are not adjacent, such as 1_3 against 123, give an empty pattern. A short
// bet is still matched from its front, and an empty side gives an empty pattern.
TEST(ShotPattern, NamesHowTheBetMatchesTheDraw) {
    struct Case {
        const char* drawn;
        const char* bet;
        const char* pattern;
    };
    const Case cases[] = {
        {"123", "123", "AAA"}, {"123", "321", "ABC"}, {"123", "132", "ABC"}, {"112", "121", "ABB"},
        {"121", "211", "ABB"}, {"123", "124", "AA*"}, {"123", "223", "*AA"}, {"123", "145", "A**"},
        {"123", "453", "**A"}, {"123", "163", ""},    {"123", "456", ""},    {"123", "423", "*AA"},
        {"111", "111", "AAA"}, {"123", "", ""},       {"", "123", ""},       {"123", "12", "AA*"},
    };
    // The drawn/bet pair is streamed so a failure names the case.
    for (const auto& c : cases) EXPECT_EQ(ShotPattern(c.drawn, c.bet), c.pattern) << c.drawn << " / " << c.bet;
}

TEST(ShotTemplates, OnlyTheStraightBetWinsTheSingleTemplate) {
    const TArrWinMod templates = cf::analysis::shotTemplates();
    // The fields are, in order, grade name, grade number, pattern, an empty field, bonus and the
    // enabled flag.
    ASSERT_EQ(templates, (TArrWinMod{{kFirst, 1, "AAA", "", 1000, true}}));
    // winningTemplate returns a pointer into the vector it is given, so the test compares
    // addresses.
    EXPECT_EQ(cf::analysis::winningTemplate(templates, "123", "123"), &templates[0]);
    for (const char* bet : {"321", "124", "223", "145"})
        EXPECT_EQ(cf::analysis::winningTemplate(templates, "123", bet), nullptr) << bet;
    // 121 against 112 is ABB, which the AAA template does not hold.
    EXPECT_EQ(cf::analysis::winningTemplate(templates, "112", "121"), nullptr);
}

TEST(ShotTemplates, TheFirstEnabledTemplateWhosePatternsHoldTheBetsWins) {
    // A template's pattern text can concatenate several patterns: ABCABB holds both ABC and ABB.
    // Templates are tried in vector order.
    TArrWinMod templates{{"组选", 2, "ABCABB", "", 160, true}, {"直选", 1, "AAA", "", 1000, true},
                         {"二码", 3, "AA*", "", 10, true}};
    // 231 against 123 is ABC, which the first template holds before 直选 is reached.
    EXPECT_EQ(cf::analysis::winningTemplate(templates, "123", "231")->GradeName, "组选");
    // 120 is AA*. Neither ABCABB nor AAA contains it, so the third template wins.
    EXPECT_EQ(cf::analysis::winningTemplate(templates, "123", "120")->GradeName, "二码");
    EXPECT_EQ(cf::analysis::winningTemplate(templates, "123", "023"), nullptr);  // "*AA" is not held
    // Any contiguous part counts: "AA**AA" holds "A**" as well.
    const TArrWinMod ends{{"两端", 4, "AA**AA", "", 1, true}};
    EXPECT_EQ(cf::analysis::winningTemplate(ends, "123", "100"), &ends[0]);

    // As the next lines show, 组选 stops matching while the named 直选 keeps matching.
    cf::analysis::enableTemplates(templates, false, "直选");
    EXPECT_EQ(cf::analysis::winningTemplate(templates, "123", "231"), nullptr);
    EXPECT_EQ(cf::analysis::winningTemplate(templates, "123", "123")->GradeName, "直选");
    cf::analysis::enableTemplates(templates, true, "直选");
    // Enabling with the same name brings 组选 back in front of 直选.
    EXPECT_EQ(cf::analysis::winningTemplate(templates, "123", "231")->GradeName, "组选");
}

// dir_ is declared before db_ so the directory exists when db_ is built from a path inside it.
class ShotCheckTest : public ::testing::Test {
protected:
    cf::test::TempDir dir_;
    cf::data::Tdm3D db_{dir_ / "hits.db", 1};
    cf::test::FakeProgress progress_;

    // Every check runs against the drawn code 123.
    std::string check(const std::vector<std::string>& bets,
                      const TArrWinMod& templates = cf::analysis::shotTemplates()) {
        return cf::analysis::runShotCheck(db_, templates, "123", bets, progress_);
    }
    Rows rows(cf::data::ShotResultOrder order = cf::data::ShotResultOrder::ChipId) {
        // A failed read yields a sentinel row with chipId -1, so it shows up as a mismatch rather
        // than as an empty table.
        return db_.ShotResults(order).value_or(Rows{{-1, "read failed", "", 0, 0}});
    }
};

TEST_F(ShotCheckTest, AWinnerIsARowAndASummaryLine) {
    EXPECT_EQ(check({"123", "321", "124"}),
              "本次查询结果如下：\r\n\r\n"
              "一等奖  1 个，共 1000 元\r\n");
    // chipId is the 1-based position of the bet in the list: 123 is the first of the three bets.
    EXPECT_EQ(rows(), (Rows{{1, "123", kFirst, 1, 1000}}));
    EXPECT_EQ(progress_.texts, (std::vector<std::string>{"正在进行中奖查询，请稍等 ..."}));
    EXPECT_FALSE(progress_.visible);

    EXPECT_EQ(check({"000", "123", "999", "123"}), "本次查询结果如下：\r\n\r\n一等奖  2 个，共 2000 元\r\n");
    // The second run replaces the first run's rows. The chipIds 2 and 4 are the positions of the
    // two 123 bets.
    EXPECT_EQ(rows(), (Rows{{2, "123", kFirst, 1, 1000}, {4, "123", kFirst, 1, 1000}}));
}

TEST_F(ShotCheckTest, NoBetsOrNoWinnerEmptiesTheTableAndSaysSo) {
    // The table is filled first, so the empty run must be seen to clear it.
    check({"123"});
    EXPECT_EQ(check({}), "投注结果为空，不能执行中奖查询操作！");
    EXPECT_EQ(rows(), Rows{});
    EXPECT_TRUE(progress_.texts.size() == 1);  // no progress for no bets

    // The table is refilled so that the no-winner run is also seen to clear it.
    check({"123"});
    EXPECT_EQ(check({"321", "456"}), "本次查询没有找到符合您的查询条件的投注！");
    EXPECT_EQ(rows(), Rows{});
}

// Grade 1 is listed before grade 2 even though 组选 comes first in the template vector. Three 160
// bonuses sum to 480.
TEST_F(ShotCheckTest, PrizesAreSummarisedByGradeNotByName) {
    const TArrWinMod templates{{"组选", 2, "ABC", "", 160, true}, {"直选", 1, "AAA", "", 1000, true}};
    EXPECT_EQ(check({"321", "123", "213", "231"}, templates),
              "本次查询结果如下：\r\n\r\n"
              "直选  1 个，共 1000 元\r\n"
              "组选  3 个，共 480 元\r\n");
    // WinBonus order puts the 160 rows before the 1000 row. Among equal bonuses, chipId 1 comes
    // first.
    EXPECT_EQ(rows(cf::data::ShotResultOrder::WinBonus).front(), (ShotResultRow{1, "321", "组选", 2, 160}));
    // ChipStr order puts the bet text 123 before 213, 231 and 321.
    EXPECT_EQ(rows(cf::data::ShotResultOrder::ChipStr).front(), (ShotResultRow{2, "123", "直选", 1, 1000}));
}

TEST_F(ShotCheckTest, ACancelKeepsTheRowsSoFarInTheSummary) {
    // The fake cancels when the position reaches 400, so only the 399 bets handled before the stop
    // are counted.
    progress_.cancelAt = 400;
    const std::vector<std::string> bets(1000, "123");
    EXPECT_EQ(check(bets), "本次查询结果如下：\r\n\r\n一等奖  399 个，共 399000 元\r\n");
    EXPECT_EQ(progress_.pumps, 2);
    EXPECT_EQ(progress_.position, 400);
    EXPECT_EQ(progress_.maximum, 1000);
    EXPECT_FALSE(progress_.visible);
    EXPECT_EQ(rows().back().chipId, 399);
}

TEST_F(ShotCheckTest, TheBetFileIsReadUpToItsFirstEmptyLine) {
    // Only 124 and 123 are read. The 123 after the blank line is ignored, so the winner has chipId
    // 2.
    cf::test::writeBytes(dir_ / "~CurTZ.3d", "124\r\n123\r\n\r\n123\r\n");
    EXPECT_EQ(cf::analysis::runShotCheck(db_, cf::analysis::shotTemplates(), "123", dir_ / "~CurTZ.3d", progress_),
              "本次查询结果如下：\r\n\r\n一等奖  1 个，共 1000 元\r\n");
    EXPECT_EQ(rows(), (Rows{{2, "123", kFirst, 1, 1000}}));
}

TEST(ShotResultFile, FieldsAreJoinedByBel) {
    cf::test::TempDir dir;
    // The second bet, with its bar and commas, is written unchanged. Only chipId, bet, grade name
    // and bonus appear; the grade number is not written.
    const Rows rows{{1, "123", kFirst, 1, 1000}, {7, "3D|-,-,1,2,3", kFirst, 1, 1000}};
    // The literal is split after each \x07 because a hex escape would otherwise absorb the
    // following digits.
    EXPECT_EQ(cf::analysis::shotResultLine(rows[0]), "1\x07" "123\x07" "一等奖\x07" "1000");
    ASSERT_TRUE(cf::analysis::saveShotResults(dir / "hits.txt", rows));
    EXPECT_THAT(cf::base::readTextLines(dir / "hits.txt").value_or(std::vector<std::string>{}),
                testing::ElementsAre("1\x07" "123\x07" "一等奖\x07" "1000",
                                     "7\x07" "3D|-,-,1,2,3\x07" "一等奖\x07" "1000"));

    // A path inside a directory that does not exist cannot be written. The result tests false and
    // carries the message.
    const auto failed = cf::analysis::saveShotResults(dir / "missing" / "hits.txt", rows);
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.message(), "保存文件失败！");
}

}  // namespace
