// End-to-end tests of batch and its plan lists.

#include <gtest/gtest.h>

#include "base/gbk.h"
#include "support/cli_runner.h"
#include "support/temp_dir.h"

namespace cf::test {
namespace {

using Lines = std::vector<std::string>;

// Plan a removes codes whose 和数值 is above 9, plan b those whose 跨度值 is
// above 5. 111: kept by both; 190: removed by both; 900: removed by b only.
class BatchCli : public ::testing::Test {
protected:
    TempDir home_;
    // The plans are written during member setup, which works because home_ is declared first and
    // so is built first.
    std::string a_ = plan("a.flt", "常规过滤=和数值:0-9;");
    std::string b_ = plan("b.flt", "常规过滤=跨度值:0-5;");
    const std::string bets_ = "111\n190\n900\n";

    static CliRun run(const std::vector<std::string>& args, const std::string& input = "") {
        return runCli(args, input);
    }
    // Writes a [过滤] section holding the given line as GBK with CR LF ends into the home folder,
    // and returns the file's path.
    std::string plan(const std::string& name, const std::string& filters) {
        writeBytes(home_ / name, base::utf8ToGbk("[过滤]\r\n" + filters + "\r\n"));
        return (home_ / name).string();
    }
};

TEST_F(BatchCli, TickedAndStrictPlansUnderTheBatchTotal) {
    auto both = run({"batch", "--plan", a_, "--plan", b_}, bets_);
    EXPECT_EQ(both.status, 0) << both.err;
    EXPECT_EQ(outputLines(both.out), Lines{"111"});
    // By default a code must pass every plan, and stderr starts with the before and after counts.
    EXPECT_EQ(both.err.rfind("过滤前为：3 注。\r\n过滤后为：1 注。", 0), 0u);

    EXPECT_EQ(outputLines(run({"batch", "--plan", a_, "--plan", b_, "--batch-total", "0-1"}, bets_).out),
              (Lines{"111", "900"}));
    EXPECT_EQ(outputLines(run({"batch", "--plan-strict", b_, "--plan", a_, "--batch-total", "0-1"}, bets_).out),
              (Lines{"111"}));
    EXPECT_EQ(outputLines(run({"batch", "--plan", a_, "--plan", b_, "--batch-total", "1-2", "--removed"}, bets_).out),
              (Lines{"111"}));
    EXPECT_EQ(run({"batch", "--plan", a_, "--batch-total", "2-1"}, bets_).status, 2);
    // A reversed range and an upper bound of 10001 are usage errors.
    EXPECT_EQ(run({"batch", "--plan", a_, "--batch-total", "0-10001"}, bets_).status, 2);
}

TEST_F(BatchCli, RefusalsAndTheirStatus) {
    auto none = run({"batch"}, bets_);
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "codefilter-cli: 对不起，请选择添加过滤方案文件后再进行批量过滤！\n");
    const std::string gone = (home_ / "gone.flt").string();
    auto missing = run({"batch", "--plan", a_, "--plan-strict", gone}, bets_);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("过滤方案文件不存在，请检查或删除后重试！\r\n" + gone), std::string::npos);
    EXPECT_EQ(missing.out, "");

    const auto bad = plan("bad.flt", "常用指标=D|不是指标");
    auto refused = run({"batch", "--plan", a_, "--plan", bad}, bets_);
    EXPECT_EQ(refused.status, 3);
    EXPECT_NE(refused.err.find("过滤条件设置错误，过滤操作被取消！\r\n" + bad), std::string::npos);
    auto goneOn = run({"batch", "--plan", a_, "--plan", bad, "--yes"}, bets_);
    EXPECT_EQ(goneOn.status, 0) << goneOn.err;
    // With --yes the broken plan is skipped and plan a alone decides: 900, with 和数值 9, stays, and
    // 190, with 10, goes.
    EXPECT_EQ(outputLines(goneOn.out), (Lines{"111", "900"}));
}

TEST_F(BatchCli, PlanListsWriteReadAndRun) {
    const auto list = (home_ / "l.3db").string();
    ASSERT_EQ(run({"batch", "write-3db", list, "--plan-strict", "b.flt", "--plan", a_, "--batch-total", "0-1"}).status,
              0);
    // The list starts with the batch total, then has one "@" line per plan. Its first number is 0
    // for a strict plan and 1 for a plain one, and the path is kept as given.
    EXPECT_EQ(readBytes(list), "E|0-1\r\n@0 1 --- --- b.flt\r\n@1 1 --- --- " + a_ + "\r\n");
    EXPECT_EQ(outputLines(run({"batch", "read-3db", list}).out), (Lines{"E|0-1", "0\tb.flt", "1\t" + a_}));

    // "b.flt" is not in the current folder: it is found beside the list.
    auto listed = run({"batch", "--3db", list}, bets_);
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(outputLines(listed.out), Lines{"111"});
    // A --batch-total given on the command line takes over from the list's 0-1.
    EXPECT_EQ(outputLines(run({"batch", "--3db", list, "--batch-total", "1-1"}, bets_).out), Lines{}) << "111: 0 < 1";

    writeBytes(home_ / "old.3db", "&1 1 " + a_ + "\r\n");
    // An older "&" line is read too, with no total line.
    EXPECT_EQ(outputLines(run({"batch", "read-3db", (home_ / "old.3db").string()}).out), Lines{"1\t" + a_});
    EXPECT_EQ(run({"batch", "read-3db", (home_ / "none.3db").string()}).status, 1);
}

}  // namespace
}  // namespace cf::test
