// codefilter-cli tools check27: the 27-bet check over the working bet set on
// standard input, which is also the reference list.

#include <CLI/CLI.hpp>

#include <ostream>

#include "app/check27_run.h"
#include "cli/commands.h"

namespace cf::cli {

void registerCheck27Tool(CLI::App& tools, CliIo& io) {
    auto* cmd = tools.add_subcommand(
        "check27", "27注校验选注: the working bet set (standard input) checked against itself; prints the kept bets");
    auto settings = std::make_shared<std::string>();
    auto removed = std::make_shared<bool>(false);
    cmd->add_option("SETTINGS", *settings, "The settings text, e.g. 'E|0-1;2:0-27;1:0-243'")->required();
    cmd->add_flag("--removed", *removed, "Print the removed bets instead");
    cmd->callback([settings, removed, &io] {
        // Standard input is read once. The same list is both the reference the filter is built
        // from and the bet set it judges.
        auto bets = readCodes({}, io.in);
        filters::TCheckFlt filter(bets);
        filter.Settings = *settings;
        // A failed Prepare is a bad-input error with status 2. The unreadable settings line is
        // appended when there is one.
        if (!filter.Prepare(filters::noFilterContext())) {
            const std::string& line = filter.UnreadableLine;
            throw CliError(std::string(app::kCheck27Invalid) + (line.empty() ? "" : " " + line));
        }
        // Empty input is only reported on standard error; the check still runs.
        if (bets.empty()) io.err << filters::kNoBetResult << '\n';
        app::NoProgress progress;
        const auto judged = app::judgeCheck27(filter, bets, progress);
        for (const auto& bet : *removed ? judged.removed : judged.kept) io.out << bet << '\n';
        // The summary goes to standard error, so standard output holds nothing but bets.
        io.err << app::check27Summary(judged.kept.size()) << '\n';
    });
}

}  // namespace cf::cli
