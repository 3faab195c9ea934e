// End-to-end tests of generate, convert, filter and check.

#include <gtest/gtest.h>

#include "base/gbk.h"
#include "support/cli_runner.h"
#include "support/temp_dir.h"

namespace cf::test {
namespace {

using Lines = std::vector<std::string>;

TEST(BetCli, GeneratesStraightAndBoxSets) {
    // Commas separate positions, and each position's digits multiply out: 2 × 1 × 3 = 6 codes, in
    // order. "358" without commas is the single code 358.
    EXPECT_EQ(outputLines(runCli({"generate", "12,3,456"}).out), (Lines{"134", "135", "136", "234", "235", "236"}));
    EXPECT_EQ(outputLines(runCli({"generate", "1,1,12", "--box", "0"}).out), (Lines{"112"}));
    EXPECT_EQ(outputLines(runCli({"generate", "358"}).out), (Lines{"358"}));
    EXPECT_EQ(outputLines(runCli({"generate", "0123", "--box", "2"}).out).size(), 4u);
    auto empty = runCli({"generate", "1,,2"});
    EXPECT_EQ(empty.status, 1);
    // An empty second position refuses with status 1 and names that position; --box 3 is a usage
    // error.
    EXPECT_EQ(empty.err, "codefilter-cli: 请选择投第二位投注号码。\n");
    EXPECT_EQ(runCli({"generate", "1", "--box", "3"}).status, 2);
}

TEST(BetCli, ConvertsCodesFromArgumentsOrInput) {
    // 121, 211 and 112 share one digit set and come out once as 112, while 345 stays.
    EXPECT_EQ(outputLines(runCli({"convert", "group3-box", "121", "211", "112", "345"}).out), (Lines{"112", "345"}));
    // Codes can come from stdin; 998 and 999 both give 999.
    EXPECT_EQ(outputLines(runCli({"convert", "plus1"}, "998\n999\n").out), (Lines{"999", "999"}));
    // The complement of the single code 000 is the other 999 codes.
    EXPECT_EQ(outputLines(runCli({"convert", "complement"}, "000\n").out).size(), 999u);
    EXPECT_EQ(runCli({"convert", "nonsense", "123"}).status, 2);
    // An unknown mode and a code with a non-digit are usage errors.
    EXPECT_EQ(runCli({"convert", "dedupe", "12x"}).status, 2);
}

TEST(FilterCli, FiltersWithOptionsAndFiles) {
    const std::string common = "常规过滤=和数值:10-17;跨度值:3-7;";
    auto strict = runCli({"filter", "--filter-strict", common, "456", "357", "000"});
    // 456 has 和数值 15 but 跨度值 2 and 000 fails both, so only 357 (15 and 4) passes the strict
    // filter.
    EXPECT_EQ(outputLines(strict.out), (Lines{"357"}));
    EXPECT_EQ(strict.err.rfind("过滤前为：3 注。\r\n过滤后为：1 注。", 0), 0u);

    auto tolerant = runCli({"filter", "--filter", common, "--total", "0-1", "456", "357", "000"});
    // --total 0-1 lets a code fail one condition, so 456 stays and 000, which fails two, goes.
    EXPECT_EQ(outputLines(tolerant.out), (Lines{"456", "357"}));

    TempDir dir;
    writeBytes(dir / "a.flt", base::utf8ToGbk("[过滤]\r\n" + common + "\r\n[容错]\r\n总容错=Y\r\nMin=1\r\nMax=2\r\n"
                                              "设置容错=和数值|跨度值|\r\n"));
    auto fromFile = runCli({"filter", "--flt", (dir / "a.flt").string(), "--removed", (dir / "r.3d").string()},
                           "456\n357\n000\n");
    // The file's tolerance keeps codes that fail 1 to 2 of the listed conditions, so 357, which
    // fails none, goes, and --removed writes it with CR LF.
    EXPECT_EQ(outputLines(fromFile.out), (Lines{"456", "000"}));
    EXPECT_EQ(readBytes(dir / "r.3d"), "357\r\n");
}

TEST(FilterCli, ChecksOneCodeRowByRow) {
    auto run = runCli({"check", "456", "--filter", "常规过滤=和数值:10-17;跨度值:3-7;"});
    // There is one row per condition: the filter, the condition, the code's value, 对 or 错, and 1
    // for a failed condition.
    EXPECT_EQ(outputLines(run.out), (Lines{"常规过滤\t和数值:10-17\t15\t对\t0", "常规过滤\t跨度值:3-7\t2\t错\t1"}));
}

TEST(FilterCli, InvalidFiltersStopUnlessAnsweredYes) {
    auto no = runCli({"filter", "--filter", "常规过滤=和数值:x-1;", "123"});
    EXPECT_EQ(no.status, 1);
    EXPECT_NE(no.err.find("常规过滤 过滤条件设置错误，忽略并继续吗？"), std::string::npos);
    EXPECT_NE(no.err.find("过滤条件设置错误，过滤操作被取消！"), std::string::npos);
    auto yes = runCli({"filter", "--yes", "--filter", "常规过滤=和数值:x-1;", "123"});
    EXPECT_EQ(yes.status, 0);
    EXPECT_EQ(runCli({"filter", "123"}).status, 1) << "no filter";
    EXPECT_EQ(runCli({"filter", "--filter", "noequals", "123"}).status, 2);

    auto unknownNo = runCli({"filter", "--filter", "无此过滤=abc", "123"});
    EXPECT_EQ(unknownNo.status, 1);
    EXPECT_NE(unknownNo.err.find("无此过滤 过滤条件设置错误，忽略并继续吗？"), std::string::npos) << unknownNo.err;
    EXPECT_NE(unknownNo.err.find("过滤器“无此过滤”不可用"), std::string::npos) << unknownNo.err;
    auto unknownYes = runCli({"filter", "--yes", "--filter", "无此过滤=abc", "--filter", "常规过滤=和数值:6-6;", "123", "456"});
    EXPECT_EQ(unknownYes.status, 0) << unknownYes.err;
    // With --yes the unknown filter is skipped, and 和数值:6-6 keeps 123 and drops 456, whose sum is
    // 15.
    EXPECT_EQ(outputLines(unknownYes.out), (std::vector<std::string>{"123"})) << "the known filter still judges";
}

}  // namespace
}  // namespace cf::test
