// codefilter-cli pages over a 40-draw history imported into a fresh program
// folder: one page on standard output, all pages into a folder, bad kinds.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/gbk.h"
#include "support/cli_home.h"
#include "support/cli_runner.h"
#include "support/temp_dir.h"

namespace cf::test {
namespace {

using Lines = std::vector<std::string>;

class PagesCli : public CliHomeTest {
protected:
    PagesCli() {
        std::string records;
        for (int i = 1; i <= 40; ++i) {
            char line[64];
            std::snprintf(line, sizeof line, "250101%03d  %03d  2025-01-01\r\n", i, (i * 37) % 1000);
            records += line;
        }
        importDraws(records);
    }

};

TEST_F(PagesCli, PrintsOneFilledPageInUtf8) {
    const auto page = run({"pages", "11"});
    ASSERT_EQ(page.status, 0) << page.err;
    // The installed template, filled: no placeholder left, its header there.
    EXPECT_NE(page.out.find("charset=gb2312"), std::string::npos);
    EXPECT_NE(page.out.find("<b>重号</b>"), std::string::npos);
    EXPECT_EQ(page.out.find("#Caption#"), std::string::npos);
    EXPECT_EQ(page.out.find("#Content#"), std::string::npos);

    // An edited template is used as it stands.
    writeBytes(home_ / "Soft/Mod/StatMod.htm", base::utf8ToGbk("自编：#Caption#"));
    const auto edited = run({"pages", "31", "--from", "250101001", "--to", "250101040"});
    ASSERT_EQ(edited.status, 0) << edited.err;
    EXPECT_EQ(edited.out.rfind("自编：", 0), 0u) << edited.out;
}

TEST_F(PagesCli, WritesEveryPageIntoTheFolder) {
    const auto out = home_ / "pages/www";
    const auto written = run({"pages", "--out", out.string()});
    ASSERT_EQ(written.status, 0) << written.err;
    const auto lines = outputLines(written.out);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines.front(), (out / "HMX11.htm").string());
    EXPECT_EQ(lines.back(), (out / "HMX33.htm").string());
    for (const auto& line : lines) EXPECT_FALSE(readBytes(line).empty()) << line;
    // Written GBK: the page on standard output is the same page in UTF-8.
    EXPECT_EQ(base::gbkToUtf8(readBytes(out / "HMX24.htm")), run({"pages", "24"}).out);
}

TEST_F(PagesCli, RefusesWhatIsNoPage) {
    for (const Lines& args : {Lines{"pages", "19"}, Lines{"pages", "x"}, Lines{"pages"},
                              Lines{"pages", "11", "--out", home_.path().string()}}) {
        const auto refused = run(args);
        EXPECT_EQ(refused.status, 2) << args.back();
        EXPECT_FALSE(refused.err.empty());
        EXPECT_TRUE(refused.out.empty());
    }
    EXPECT_NE(run({"pages", "19"}).err.find("11, 12, 13"), std::string::npos);
}

}  // namespace
}  // namespace cf::test
