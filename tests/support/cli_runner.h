#pragma once
// Runs codefilter-cli as a user would, for end-to-end tests.

#include <string>
#include <vector>

namespace cf::test {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the CLI with `args`, feeding `input` on standard input.
CliRun runCli(const std::vector<std::string>& args, const std::string& input = "");

// The lines of an output, without their line ends.
std::vector<std::string> outputLines(const std::string& text);

}  // namespace cf::test
