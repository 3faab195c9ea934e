#pragma once
// A fresh program folder for end-to-end CLI tests: the CLI runs on it, and
// draw records reach it through "draws import" as a user would bring them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/temp_dir.h"

namespace cf::test {

class CliHomeTest : public ::testing::Test {
protected:
    TempDir home_;

    CliRun run(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--home", home_.path().string()});
        return runCli(args);
    }

    // `records`: GBK lines "issue  result  date".
    void importDraws(const std::string& records) {
        writeBytes(home_ / "draws.txt", records);
        const auto imported = run({"draws", "import", (home_ / "draws.txt").string()});
        EXPECT_EQ(imported.status, 0) << imported.err;
    }
};

}  // namespace cf::test
