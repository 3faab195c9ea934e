/*
 * Reads and checks three-digit codes for the commands, taken from the arguments when any are given
 * and otherwise from standard input, and evens out message line ends.
 */
#include "cli/cli_io.h"

#include <istream>

#include "core/number/code.h"

namespace cf::cli {

namespace {

std::string checkedCode(std::string text) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (!cf::number::isValidCode(text)) throw CliError("not a three-digit code: \"" + text + "\"");
    return text;
}

}  // namespace

std::vector<std::string> readCodes(const std::vector<std::string>& args, std::istream& in) {
    std::vector<std::string> codes;
    if (!args.empty()) {
        for (const auto& a : args) codes.push_back(checkedCode(a));
        return codes;
    }
    std::string line;
    while (std::getline(in, line)) {
        // Only empty and lone-CR lines are skipped. A line of spaces goes to checkedCode and
        // fails.
        if (line.empty() || line == "\r") continue;
        codes.push_back(checkedCode(line));
    }
    return codes;
}

std::string withLineEnds(std::string text) {
    // Each erase removes the CR and leaves the search at the LF, so no pair is skipped. For
    // example, "a\r\nb" becomes "a\nb\n".
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    if (!text.empty() && text.back() != '\n') text += '\n';
    return text;
}

}  // namespace cf::cli
