// End-to-end tests of codefilter-cli tools add, replace and abs-keep.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/temp_dir.h"

namespace {

using cf::test::CliRun;

// One run: the command arguments, the text for stdin, the expected exit status and the exact
// stdout.
struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;
};

// SCOPED_TRACE tags every failure with the case name. stderr is shown only beside a wrong status,
// and stdout must match byte for byte.
void expectRuns(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = cf::test::runCli(c.args, c.input);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(EditToolsCli, Add) {
    // 1,2,34 expands to 123 and 124. The 124 already present is not doubled, the result comes out
    // sorted, and CRLF input is read like LF.
    expectRuns({
        {"selection and code", {"tools", "add", "1,2,34", "999"}, "124\r\n500\n", 0, "123\n124\n500\n999\n"},
        {"duplicates allowed", {"tools", "add", "--allow-duplicates", "124"}, "124\n", 0, "124\n124\n"},
        {"no items leave the set as it is", {"tools", "add"}, "500\n124\n", 0, "500\n124\n"},
        {"an empty position", {"tools", "add", "1,,3"}, "", 1, ""},
        {"a bet that is no code", {"tools", "add", "123"}, "12x\n", 2, ""},
    });
    // expectRuns ignores stderr, so that case is run again to check its message.
    EXPECT_NE(cf::test::runCli({"tools", "add", "1,,3"}).err.find("请选择投第二位投注号码。"), std::string::npos);
}

TEST(EditToolsCli, Replace) {
    // Rows for --selected count from 0, so 1-1 changes only 200 into 211. A change that produces a
    // bet already present drops that bet unless --keep-duplicates is given. Here 151 becomes 161,
    // and 515 keeps its tens digit 1.
    expectRuns({
        {"tens 5 to 6 drops a bet already there",
         {"tools", "replace", "--position", "2", "--from", "5", "--to", "6"}, "151\n161\n515\n", 0, "161\n515\n"},
        {"keeping duplicates",
         {"tools", "replace", "--position", "2", "--from", "5", "--to", "6", "--keep-duplicates"}, "151\n161\n", 0,
         "161\n161\n"},
        {"defaults: 0 to 1 anywhere", {"tools", "replace"}, "100\n", 0, "111\n"},
        {"selected rows", {"tools", "replace", "--selected", "1-1"}, "100\n200\n300\n", 0, "100\n211\n300\n"},
        {"a digit by itself", {"tools", "replace", "--from", "5", "--to", "5"}, "555\n555\n", 0, "555\n555\n"},
        {"a bad range", {"tools", "replace", "--selected", "2"}, "100\n", 2, ""},
        {"a bad position", {"tools", "replace", "--position", "4"}, "100\n", 2, ""},
    });
}

// The saved file's 9,9,01 expands to 990 and 991, and its 123 is kept as is. The stdin bet 555
// does not appear in the output.
TEST(EditToolsCli, AbsKeep) {
    cf::test::TempDir dir;
    const auto saved = dir / "kept.3dc";
    cf::test::writeBytes(saved, "9,9,01\r\n123\r\n");
    expectRuns({
        {"items expanded, first occurrences", {"tools", "abs-keep", "12,3,4", "134"}, "134\n", 0, "134\n234\n"},
        {"a single digit each is a code", {"tools", "abs-keep", "5,6,7"}, "", 0, "567\n"},
        {"loaded file replaces the items", {"tools", "abs-keep", "--load", saved.string()}, "555\n", 0,
         "990\n991\n123\n"},
        {"an empty position", {"tools", "abs-keep", ",1,2"}, "", 1, ""},
        {"a missing file", {"tools", "abs-keep", "--load", (dir / "none.3dc").string()}, "", 2, ""},
    });
}

}  // namespace
