/*
 * Tests batch filtering in four parts: parsing and writing the plan-list file with its optional
 * tolerance line, turning entries into plan arrays, judging codes against several filter plans
 * under a batch tolerance, and running the batch over the working files with progress and
 * cancellation. The BatchRun fixture writes two GBK plan files and wires FakeProgress with a
 * question callback whose answer each test sets. The file ends with giving removed codes back to
 * the current file.
 */
#include "app/batch_run.h"

#include <gtest/gtest.h>

#include "app/batch_plan_file.h"
#include "app/batch_reclaim.h"
#include "base/text_file.h"
#include "support/fake_dialogs.h"
#include "support/gbk_file.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

using analysis::BatchTolerance;

TEST(BatchPlanFile, ReadsEveryLineForm) {
    struct Case {
        std::vector<std::string> lines;
        std::vector<BatchPlanEntry> entries;
        BatchTolerance tolerance;
    };
    // '@' lines take the path after four fields and '&' lines after two, spaces included, and are
    // ticked when the digit after the sign is 1. A bare line, even an empty one, is an unticked
    // path. 'E|min-max' in either letter case sets the tolerance, but only as the first line and
    // only with numbers.
    const std::vector<Case> cases = {
        {{"@1 1 --- --- /p/A.flt", "@0 1 --- --- /p/B 1.flt"}, {{"/p/A.flt", true}, {"/p/B 1.flt", false}}, {}},
        {{"&1 1 /old.flt", "&0 x /o2.flt"}, {{"/old.flt", true}, {"/o2.flt", false}}, {}},
        {{"/plain.flt", ""}, {{"/plain.flt", false}, {"", false}}, {}},
        {{"E|1-3", "@1 1 --- --- a.flt"}, {{"a.flt", true}}, {true, 1, 3}},
        {{"e|0-2"}, {}, {true, 0, 2}},
        {{"E|x-3", "@1"}, {{"E|x-3", false}, {"", true}}, {}},  // not a range: a plain entry
        {{"@1 1 --- --- a.flt", "E|1-3"}, {{"a.flt", true}, {"E|1-3", false}}, {}},  // only as the first entry
    };
    for (const auto& c : cases) {
        const auto list = parseBatchPlanLines(c.lines);
        EXPECT_EQ(list.entries, c.entries) << c.lines.front();
        EXPECT_EQ(list.tolerance.on, c.tolerance.on) << c.lines.front();
        EXPECT_EQ(list.tolerance.min, c.tolerance.min);
        EXPECT_EQ(list.tolerance.max, c.tolerance.max);
    }
}

TEST(BatchPlanFile, WritesAndReadsBack) {
    test::TempDir dir;
    BatchPlanList list{{{"/p/计划A.flt", true}, {"/p/B.3dp", false}}, {true, 2, 5}};
    ASSERT_TRUE(writeBatchPlanFile(dir / "x.3db", list).ok());
    // Expected bytes: the tolerance line comes first as E|2-5, then each entry as '@', its tick
    // digit, '1 --- ---' and the path, each ending in CRLF, all in GBK.
    EXPECT_EQ(test::readBytes(dir / "x.3db"),
              base::utf8ToGbk("E|2-5\r\n@1 1 --- --- /p/计划A.flt\r\n@0 1 --- --- /p/B.3dp\r\n"));
    const auto back = readBatchPlanFile(dir / "x.3db");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->entries, list.entries);
    EXPECT_TRUE(back->tolerance.on);
    EXPECT_EQ(back->tolerance.max, 5);

    list.tolerance.on = false;
    ASSERT_TRUE(writeBatchPlanFile(dir / "x.3db", list).ok());
    EXPECT_FALSE(readBatchPlanFile(dir / "x.3db")->tolerance.on);
    EXPECT_FALSE(readBatchPlanFile(dir / "missing.3db")) << "a missing file leaves the list as it is";
}

TEST(BatchPlanFile, PlanArrayRefusesAnEmptyListAndAMissingFile) {
    test::TempDir dir;
    test::writeBytes(dir / "a.flt", "[过滤]\r\n");
    EXPECT_EQ(toPlanArray({}).refusal, "对不起，请选择添加过滤方案文件后再进行批量过滤！");
    const std::string missing = (dir / "gone.flt").string();
    auto array = toPlanArray({{(dir / "a.flt").string(), true}, {missing, false}});
    // The missing file is refused by its path after a CRLF even though it is unticked, and the
    // existing file before it does not prevent that.
    EXPECT_EQ(array.refusal, "过滤方案文件不存在，请检查或删除后重试！\r\n" + missing);
    // Spaces around the path are trimmed and the tick is kept.
    array = toPlanArray({{" " + (dir / "a.flt").string() + " ", true}});
    ASSERT_EQ(array.plans.size(), 1u);
    EXPECT_EQ(array.plans[0].FileName, dir / "a.flt");
    EXPECT_TRUE(array.plans[0].Checked);
}

// Plan a removes codes whose 和数值 is above 9, plan b those whose 跨度值 is
// above 5. 111: kept by both; 190: removed by both; 900: removed by b only.
class BatchRun : public ::testing::Test {
protected:
    test::TempDir dir_;
    base::ProgramFolder folder_{dir_.path()};
    bets::WorkingFiles files_ = bets::WorkingFiles::in(folder_);
    filters::FilterContext context_{};
    test::FakeProgress progress_;
    bool answer_ = true;
    std::vector<std::string> asked_;
    // Records each question and answers with answer_, so a test decides whether the run goes on.
    BatchServices services_{context_, [this](const std::string& q) { asked_.push_back(q); return answer_; },
                            progress_, dir_.path()};
    std::vector<analysis::TFltProjectSet> plans_;

    BatchRun() {
        plan("a.flt", "[过滤]\r\n常规过滤=和数值:0-9;\r\n", true);
        plan("b.flt", "[过滤]\r\n常规过滤=跨度值:0-5;\r\n", true);
    }
    void plan(const std::string& name, const std::string& text, bool ticked) {
        test::gbkFile(dir_, name, text);
        plans_.push_back({dir_ / name, ticked});
    }
    bets::CodeList keptOf(BatchTolerance t, const bets::CodeList& lines = {"111", "190", "900"}) {
        auto result = judgeBatch(plans_, t, lines, services_);
        EXPECT_EQ(result.outcome, BatchOutcome::Filtered) << result.message;
        return result.kept;
    }
};

TEST_F(BatchRun, BatchToleranceRules) {
    EXPECT_EQ(keptOf({}), (bets::CodeList{"111"})) << "off: any removing plan removes";
    EXPECT_EQ(keptOf({false, 1, 2}), (bets::CodeList{"111"})) << "off means 0 to 0 whatever the fields say";
    // With tolerance on, a code stays when the number of plans removing it lies within min to max.
    // With 0-1, 111 (0 removals) and 900 (1) stay, and 190 (2) goes.
    EXPECT_EQ(keptOf({true, 0, 1}), (bets::CodeList{"111", "900"})) << "removed by both: 2 > 1";
    EXPECT_EQ(keptOf({true, 1, 2}), (bets::CodeList{"190", "900"})) << "removed by none: 0 < 1";
    // With b unticked, its removals are no longer counted but remove outright, so 900, within 0-1
    // before, now goes.
    plans_[1].Checked = false;
    EXPECT_EQ(keptOf({true, 0, 1}), (bets::CodeList{"111"})) << "an unticked plan removes what it removes";
    // The range 0-5 passes every count, but unticked b removes both 900 (span 9) and 190, so
    // nothing is left.
    EXPECT_EQ(keptOf({true, 0, 5}, {"900", "190"}), bets::CodeList{});
}

TEST_F(BatchRun, APlanWithoutTotalKeepsTheOneBefore) {
    plans_.clear();
    // d counts its one row but sets no total range: it runs under c's 0-1.
    plan("c.flt", "[过滤]\r\n常规过滤=和数值:0-27;\r\n[容错]\r\n总容错=Y\r\nMin=0\r\nMax=1\r\n", true);
    plan("d.flt", "[过滤]\r\n常规过滤=和数值:0-2;\r\n[容错]\r\n设置容错=和数值|\r\n", true);
    // c keeps 111 (sum 3), and d removes it (3 is above 2). That one removal lies within c's 0-1,
    // so 111 stays.
    auto result = judgeBatch(plans_, {}, {"111"}, services_);
    EXPECT_EQ(result.kept, bets::CodeList{"111"}) << result.message;
    // Without c, d has no range before it to inherit.
    plans_.erase(plans_.begin());
    EXPECT_EQ(judgeBatch(plans_, {}, {"111"}, services_).kept, bets::CodeList{}) << "first plan: 0 to 0";
}

TEST_F(BatchRun, WritesBothWorkingFilesAndTheSummary) {
    test::writeBytes(files_.current, "111\r\n190\r\n900\r\n");
    // With 0-1, 190 is removed by both plans, so it goes to the removed file, while 111 and 900
    // stay in the current file.
    auto result = runBatchFiltering(plans_, {true, 0, 1}, files_, services_);
    EXPECT_EQ(result.outcome, BatchOutcome::Filtered);
    EXPECT_EQ(test::readBytes(files_.current), "111\r\n900\r\n");
    EXPECT_EQ(test::readBytes(files_.removed), "190\r\n");
    EXPECT_EQ(result.message.rfind("过滤前为：3 注。\r\n过滤后为：2 注。\r\n\r\n特别提醒：", 0), 0u);
    // The progress window is hidden at the end. Its first text is the preparation line, and the
    // second names the first plan's file.
    EXPECT_FALSE(progress_.visible);
    EXPECT_EQ(progress_.texts.front(), "正在进行批量过滤准备，请稍等 ...");
    EXPECT_EQ(progress_.texts[1], "正在进行批量过滤处理，请稍等 ...\r\n>> " + plans_[0].FileName.string());
}

TEST_F(BatchRun, RefusalsLeaveTheFilesUnchanged) {
    // Without a current working file the run is refused and creates no file.
    auto result = runBatchFiltering(plans_, {}, files_, services_);
    EXPECT_EQ(result.message, "对不起，投注结果为空，请先进行投注操作！");
    EXPECT_FALSE(std::filesystem::exists(files_.current));

    test::writeBytes(files_.current, "111\r\n190\r\n");
    test::writeBytes(files_.removed, "555\r\n");
    // An unknown indicator in a plan asks one question. Answering no refuses with that plan's path
    // and leaves both files as they were.
    plan("bad.flt", "[过滤]\r\n常用指标=D|不是指标\r\n", true);
    answer_ = false;
    result = runBatchFiltering(plans_, {}, files_, services_);
    EXPECT_EQ(result.outcome, BatchOutcome::Refused);
    EXPECT_EQ(result.message, "过滤条件设置错误，过滤操作被取消！\r\n" + plans_.back().FileName.string());
    EXPECT_EQ(asked_.size(), 1u);
    answer_ = true;
    // On the yes run, a and b both remove 190 (sum 10, span 9), leaving 111.
    EXPECT_EQ(runBatchFiltering(plans_, {}, files_, services_).outcome, BatchOutcome::Filtered)
        << "going on leaves the invalid condition out";
    EXPECT_EQ(test::readBytes(files_.current), "111\r\n");

    test::writeBytes(files_.current, "111\r\n");
    plan("total.flt", "[容错]\r\n总容错=Y\r\nMin=x\r\n", true);
    result = runBatchFiltering(plans_, {}, files_, services_);
    EXPECT_EQ(result.outcome, BatchOutcome::Failed);
    // The removed file still holds the 190 written by the previous run, so the failed run wrote
    // nothing.
    EXPECT_EQ(test::readBytes(files_.removed), "190\r\n");
}

TEST_F(BatchRun, CancelWritesNothing) {
    bets::CodeList lines;
    // This builds 1200 codes, 100 through 999 and then 100 through 399, so two plans give a
    // progress maximum of 2 × 1200.
    for (int i = 0; i < 1200; ++i) lines.push_back(std::to_string(100 + i % 900));
    ASSERT_TRUE(base::writeTextLines(files_.current, lines).ok());
    progress_.cancelAt = 1500;  // the second plan's first step: 500 + 1 × 1200 is past it
    auto result = runBatchFiltering(plans_, {}, files_, services_);
    EXPECT_EQ(result.outcome, BatchOutcome::Cancelled);
    EXPECT_EQ(result.message, "批量过滤操作被取消！");
    EXPECT_EQ(progress_.maximum, 2400);
    EXPECT_EQ(progress_.position, 1700) << "positions 0, 500, 1000, then 1200 and 1700 in the second plan";
    EXPECT_EQ(base::readTextLines(files_.current)->size(), 1200u);
    EXPECT_FALSE(std::filesystem::exists(files_.removed));
}

TEST(BatchReclaim, DigitQueryAndGivingCodesBack) {
    // '*' matches any digit and a digit must equal the code's digit at that position. A code too
    // short for a non-star position fails, and an empty code matches all stars.
    EXPECT_TRUE(matchesDigits("123", "1", "*", "*"));
    EXPECT_TRUE(matchesDigits("123", "*", "*", "*"));
    EXPECT_FALSE(matchesDigits("213", "1", "*", "*"));
    EXPECT_FALSE(matchesDigits("12", "*", "*", "3"));
    EXPECT_TRUE(matchesDigits("", "*", "*", "*"));

    test::TempDir dir;
    const auto files = bets::WorkingFiles::in(base::ProgramFolder(dir.path()));
    test::writeBytes(files.current, "111\r\n");
    test::writeBytes(files.removed, "190\r\n\r\n900\r\n");
    EXPECT_EQ(removedLines(files), (std::vector<std::string>{"190", "", "900"}));
    ASSERT_TRUE(reclaimCodes(files, {"900", "190"}).ok());
    // Given-back codes are appended to the current file in the order given, and the removed file
    // is not rewritten.
    EXPECT_EQ(test::readBytes(files.current), "111\r\n900\r\n190\r\n");
    EXPECT_EQ(test::readBytes(files.removed), "190\r\n\r\n900\r\n") << "listed again at the next opening";
}

}  // namespace
}  // namespace cf::app
