/*
 * Tests saving and loading filter settings files and bet plan files through the plan commands. The
 * fixture supplies fake dialogs and a file chooser. A plan needs the three bet sections plus [过滤]
 * or [容错], while a settings file needs only the latter. The tests check the GBK bytes written,
 * round trips, and that a reloaded plan filters to the same codes. They also check that files
 * lacking required sections are refused with the window unchanged, and that unreadable conditions
 * are reported.
 */
#include "app/plan_commands.h"

#include <gtest/gtest.h>

#include "app/filter_run.h"
#include "base/gbk.h"
#include "support/workspace_fixture.h"

namespace cf::app {
namespace {

// On their own, these sections make a bet settings file, not a plan.
const std::string kBetSections = "[投注信息]\r\n投注单价=2\r\n[投注号码]\r\n第一位(百)=1\r\n[投注类型]\r\n类型=0\r\n";

class PlanTest : public test::WorkspaceFixture {
protected:
    filters::TFilterFactory3D factory_{dir_.path()};
    FilterPanel panel_;
    // Commands act on the fixture's dialogs, chooser and chip and on this factory and panel, which
    // the tests then inspect.
    PlanContext ctx_{dialogs_, chooser_, chip_, factory_, panel_, dir_.path(), "时时彩"};

    void setUpPanel() {
        // The first common row is ticked with range 10 to 17 and tolerance on, and row 14 holds
        // three conditions.
        panel_.common.rows[0] = {true, "10", "17", true};
        panel_.rows[14] = {"常用指标", true, true, "E|0-1\r\nD|和数值:0,1,2\r\nK|跨度值:3,4,5\r\n"};
        panel_.setTotalOn(true);
        panel_.totalMin = "0";
        panel_.totalMax = "2";
    }

    // What the window shows and a close would write to "~Temp.3dp".
    std::string windowState() {
        // Writing through writePlanFile captures chip, factory and panel together, so comparing
        // bytes shows any change.
        const auto file = dir_ / "state.3dp";
        EXPECT_TRUE(writePlanFile(file, chip_, factory_, panel_).ok());
        return test::readBytes(file);
    }
};

TEST_F(PlanTest, FilterSettingsFileHasBothSections) {
    setUpPanel();
    // With this tolerance off, only 常用指标 is listed under 设置容错.
    panel_.common.rows[0].tolerance = false;
    chooseFile(dir_ / "f");
    saveFilterSettings(ctx_, "90101012");
    EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", "保存过滤设置成功。"}));
    EXPECT_EQ(dialogs_.fileRequests.back().proposedName, "(时时彩)90101012过滤设置");
    // Conditions are joined by ";" in place of CR LF, one key per ticked row.
    EXPECT_EQ(test::readBytes(dir_ / "f.flt"),
              base::utf8ToGbk("[过滤]\r\n常规过滤=和数值:10-17;\r\n常用指标=E|0-1;D|和数值:0,1,2;K|跨度值:3,4,5;\r\n"
                              "[容错]\r\n总容错=Y\r\nMin=0\r\nMax=2\r\n设置容错=常用指标|\r\n"));
}

TEST_F(PlanTest, PlanRoundTripRestoresSettingsFiltersAndTolerance) {
    setUpPanel();
    const auto file = dir_ / "p.3dp";
    chooseFile(file);
    // The issue is given with a dash and read back without it.
    savePlan(ctx_, {"090101-012", {"0358", "1", "29"}, bets::PlayType::Box, bets::kBoxGroup6});
    EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", "保存投注方案成功！"}));

    bets::TChipIn chip(bets::WorkingFiles::in(folder_), "x");
    FilterPanel panel;
    filters::TFilterFactory3D factory(dir_.path());
    ASSERT_TRUE(readPlanFile(file, chip, factory, panel).ok());
    EXPECT_EQ(chip.selections(), (bets::Selections{"0358", "1", "29"}));
    EXPECT_EQ(chip.issue, "090101012");
    EXPECT_EQ(chip.playType, bets::PlayType::Box);
    EXPECT_EQ(panel.common.settingsText(), panel_.common.settingsText());
    // The common row's tolerance comes back as its row name followed by a bar.
    EXPECT_EQ(panel.common.toleranceRows(), "和数值|");
    EXPECT_TRUE(panel.rows[14].ticked);
    EXPECT_TRUE(panel.rows[14].tolerance);
    EXPECT_EQ(panel.rows[14].text, panel_.rows[14].text);
    EXPECT_TRUE(panel.totalOn());
    EXPECT_EQ(panel.totalMax, "2");
}

TEST_F(PlanTest, APlanReloadedGivesTheSameRunResult) {
    panel_.common.rows[0] = {true, "10", "17", true};
    panel_.common.rows[1] = {true, "3", "7", true};
    panel_.setTotalOn(true);
    panel_.totalMax = "1";
    const auto file = dir_ / "p.3dp";
    ASSERT_TRUE(writePlanFile(file, chip_, factory_, panel_).ok());

    // Each run regenerates every code from full selections, so both runs start from the same set.
    auto run = [&](const FilterPanel& panel) {
        chip_.setSelections({"0123456789", "0123456789", "0123456789"});
        EXPECT_TRUE(chip_.Generate().ok());
        bets::TUnDoList undo(chip_.result().files());
        test::FakeProgress progress;
        filters::FilterContext context{};
        FilterRunEnvironment env{dialogs_, progress, chip_.result(), undo, factory_, context, false};
        runFiltering(env, panel);
        return chip_.result().codes();
    };
    auto before = run(panel_);
    FilterPanel loaded;
    ASSERT_TRUE(readPlanFile(file, chip_, factory_, loaded).ok());
    EXPECT_EQ(run(loaded), before);
    EXPECT_LT(before.size(), 1000u);
}

TEST_F(PlanTest, LoadingASettingsFileWithoutTotalToleranceKeepsTheWindowsTolerance) {
    panel_.setTotalOn(true);
    panel_.totalMax = "7";
    panel_.rows[3].tolerance = true;
    // 总容错=N and 设置容错=N leave the window's tolerance settings untouched; only the history row is
    // ticked.
    test::writeBytes(dir_ / "s.flt", base::utf8ToGbk("[过滤]\r\n历史开奖=D|R|所有开奖:10;\r\n未知插件=x\r\n[容错]\r\n总容错=N\r\n设置容错=N\r\n"));
    chooseFile(dir_ / "s.flt");
    EXPECT_TRUE(loadFilterSettings(ctx_));
    EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", "调出过滤设置成功。"}));
    EXPECT_TRUE(panel_.totalOn());
    EXPECT_EQ(panel_.totalMax, "7");
    EXPECT_TRUE(panel_.rows[3].tolerance);
    int ticked = 0;
    for (const auto& row : panel_.rows) ticked += row.ticked;
    EXPECT_EQ(ticked, 1);
    EXPECT_EQ(panel_.rows[11].text, "D|R|所有开奖:10\r\n");
    // The unknown key adds a filter but ticks no row.
    EXPECT_EQ(factory_.FilterCount(), 2) << "the unknown key is a placeholder on no row";
}

TEST_F(PlanTest, MissingPlanAndFailures) {
    chooseFile(dir_ / "none.3dp");
    EXPECT_FALSE(loadPlan(ctx_));
    EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", "文件不存在。"}));
    // A Min that is not a number still loads, leaving the range box empty.
    test::writeBytes(dir_ / "bad.3dp", base::utf8ToGbk(kBetSections + "[容错]\r\n总容错=Y\r\nMin=x\r\n"));
    chooseFile(dir_ / "bad.3dp");
    EXPECT_TRUE(loadPlan(ctx_)) << "the window's range boxes just lose their selection";
    EXPECT_EQ(panel_.totalMin, "");
    // Saving into a folder that does not exist reports the failure message.
    chooseFile(dir_ / "missing-folder" / "p.3dp");
    savePlan(ctx_, {"090101-012", {"1", "2", "3"}});
    EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", "保存投注方案失败，请检查设置条件是否正确！"}));
}

// A file of another kind chosen by mistake: refused with the reason, and
// neither the selections, the unit price nor any filter row changes.
TEST_F(PlanTest, AFileWithoutThePlanSectionsIsRefusedAndChangesNothing) {
    using namespace std::string_literals;
    setUpPanel();
    chip_.setSelections({"0358", "1", "29"});
    const std::string before = windowState();
    struct Case {
        std::string bytes;
        const char* missing;
    };
    // The bet sections are listed when any of them is missing, and "[过滤]或[容错]" when both filter
    // sections are missing.
    const Case cases[] = {
        {"\x7f" "ELF\x02\x01\x01\x00\x00\x00\r\n\xff\xd8[x]\x00"s, "[投注信息]、[投注号码]、[投注类型]、[过滤]或[容错]"},
        {"", "[投注信息]、[投注号码]、[投注类型]、[过滤]或[容错]"},
        {base::utf8ToGbk("[容错]\r\n总容错=N\r\n"), "[投注信息]、[投注号码]、[投注类型]"},
        {base::utf8ToGbk(kBetSections), "[过滤]或[容错]"},  // a bet settings file
    };
    for (const auto& c : cases) {
        const auto file = dir_ / "x.3dp";
        test::writeBytes(file, c.bytes);
        chooseFile(file);
        EXPECT_FALSE(loadPlan(ctx_));
        EXPECT_EQ(dialogs_.shown.back(),
                  (Shown{"information", "投注方案调出失败，请检查文件是否正确！\r\n文件“" + file.string() + "”缺少：" + c.missing}));
        // Byte equality of the full state shows that a refused load changed nothing.
        EXPECT_EQ(windowState(), before) << c.missing;
    }
}

TEST_F(PlanTest, AFileWithoutTheFilterSectionsIsRefusedAsFilterSettings) {
    setUpPanel();
    const std::string before = windowState();
    test::writeBytes(dir_ / "x.flt", base::utf8ToGbk(kBetSections));
    chooseFile(dir_ / "x.flt");
    EXPECT_FALSE(loadFilterSettings(ctx_));
    EXPECT_EQ(dialogs_.shown.back(),
              (Shown{"information", "调出过滤设置失败。\r\n文件“" + (dir_ / "x.flt").string() + "”缺少：[过滤]或[容错]"}));
    EXPECT_EQ(windowState(), before);

    // A dialog's "保存" writes "过滤" alone: that is a settings file.
    test::writeBytes(dir_ / "one.flt", base::utf8ToGbk("[过滤]\r\n常用指标=D|和数值:1;\r\n"));
    chooseFile(dir_ / "one.flt");
    EXPECT_TRUE(loadFilterSettings(ctx_));
}

// Conditions that cannot be read are named once on loading, and again in
// the run's question about their filter.
TEST_F(PlanTest, UnreadableConditionsAreNamedOnLoadingAndInTheRunsQuestion) {
    // Only the first unreadable condition of each row is named, so K|def is not reported.
    test::writeBytes(dir_ / "p.3dp", base::utf8ToGbk(kBetSections + "[过滤]\r\n常规过滤=和数值:abc-xyz;\r\n"
                                                                   "常用指标=D|和数值:1;K|abc;K|def;\r\n"
                                                                   "[容错]\r\n总容错=N\r\n"));
    chooseFile(dir_ / "p.3dp");
    EXPECT_TRUE(loadPlan(ctx_));
    EXPECT_EQ(dialogs_.shown, (std::vector<Shown>{{"warning", "以下过滤条件无法识别，请检查：\r\n常规过滤：和数值:abc-xyz"
                                                              "\r\n常用指标：K|abc"}}));

    chip_.setSelections({"1", "2", "3"});
    ASSERT_TRUE(chip_.Generate().ok());
    bets::TUnDoList undo(chip_.result().files());
    test::FakeProgress progress;
    FilterRunEnvironment env{dialogs_, progress, chip_.result(), undo, factory_, filters::noFilterContext(), true};
    // Yes to the first question and no to the second refuses the run at 常用指标.
    dialogs_.answers = {true, false};
    EXPECT_EQ(runFiltering(env, panel_).outcome, FilterRunOutcome::Refused);
    // The loading warning comes first, followed by the run's questions.
    ASSERT_EQ(dialogs_.shown.size(), 4u);
    // The window's boxes hold no value for "abc" and "xyz".
    EXPECT_EQ(dialogs_.shown[1], (Shown{"question", "常规过滤 过滤条件设置错误，忽略并继续吗？\r\n无法识别的条件：和数值:-"}));
    EXPECT_EQ(dialogs_.shown[2], (Shown{"question", "常用指标 过滤条件设置错误，忽略并继续吗？\r\n无法识别的条件：K|abc"}));
}

}  // namespace
}  // namespace cf::app
