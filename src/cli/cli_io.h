#pragma once
// Shared plumbing of the codefilter-cli commands: where they read and write,
// and how they report bad input.

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace cf::cli {

// Exit status of the program when the user gave input it cannot use.
inline constexpr int kBadInputStatus = 2;

// Thrown by a command for bad input; main() prints the message on one line
// of standard error and exits with `status`.
class CliError : public std::runtime_error {
public:
    explicit CliError(const std::string& message, int status = kBadInputStatus)
        : std::runtime_error(message), status_(status) {}
    int status() const { return status_; }

private:
    int status_;
};

struct CliIo {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// Codes given as arguments, or when there are none, one per line from `in`
// (blank lines skipped, a trailing CR dropped). Every code must be three
// digits; anything else throws CliError.
std::vector<std::string> readCodes(const std::vector<std::string>& args, std::istream& in);

// A message's CR LF as this output's line ends, ending in one.
std::string withLineEnds(std::string text);

}  // namespace cf::cli
