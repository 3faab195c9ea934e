// codefilter-cli filter and check: the filtering engine on codes from the
// command line, with filters from settings files, plan files or options.

#include <CLI/CLI.hpp>

#include <ostream>

#include "app/filter_run.h"
#include "app/progress.h"
#include "cli/commands.h"
#include "cli/filter_options.h"
#include "cli/program_data.h"
#include "core/bets/bet_file.h"
#include "core/filters/filter_factory.h"

namespace cf::cli {

namespace {

// Maps a judge value to its text: the pass value gives "对", the fail value "错", and any other
// value "超错"; check prints the raw number beside it.
const char* verdict(int judge) {
    return judge == filters::kJudgePass ? "对" : judge == filters::kJudgeFail ? "错" : "超错";
}

void registerFilter(CLI::App& app, CliIo& io) {
    auto* cmd = app.add_subcommand("filter", "Filter codes (arguments or standard input); prints the kept codes");
    // Every bound value is held in a shared_ptr captured by the callback, since CLI11 fills them
    // in after this function returns.
    auto o = std::make_shared<FilterOptions>();
    auto codes = std::make_shared<std::vector<std::string>>();
    auto removedFile = std::make_shared<std::string>();
    auto issue = std::make_shared<std::string>();
    addFilterOptions(cmd, *o);
    auto* issueOption = addIssueOption(cmd, *issue);
    cmd->add_option("--removed", *removedFile, "Write the removed codes to this file");
    cmd->add_option("CODE", *codes, "Codes; standard input, one per line, when none are given");
    cmd->callback([cmd, issueOption, issue, o, codes, removedFile, &io] {
        auto lines = readCodes(*codes, io.in);
        filters::TFilterFactory3D factory;
        // The factory is built before the emptiness checks, so a bad settings file or --total is
        // reported even when there are no codes.
        auto [min, max] = buildFactory(factory, *o);
        if (lines.empty()) throw CliError(std::string(kNoBetsToFilter), 1);
        if (factory.FilterCount() == 0) throw CliError(std::string(kNoFiltersSet), 1);
        std::optional<ProgramData> program;
        // Program data is loaded only when --issue was given; otherwise the indicators use a
        // default context and the filter folder is an empty path.
        if (issueOption->count() > 0) program.emplace(*cmd);
        const number::IndicatorContext indicators =
            program ? program->contextFor(*issue) : number::IndicatorContext{};
        filters::FilterContext context{indicators, program ? program->folder().root() : std::filesystem::path()};
        app::NoProgress progress;
        std::optional<app::FilterJudgement> judged;
        // prepare throws CliError itself when a question is answered no; only a FilterError from
        // preparing or judging becomes the fixed message below.
        try {
            prepare(factory, context, *o, io.err);
            judged = app::judgeCodes(factory, lines, min, max, progress);
        } catch (const filters::FilterError&) {
            throw CliError("过滤条件设置错误！过滤失败。", 1);
        }
        if (!removedFile->empty()) {
            // The removed codes are written only after judging succeeds, and a failed write ends
            // with status 1 before any kept code is printed.
            if (auto s = bets::WriteBetList(*removedFile, judged->removed); !s) throw CliError(s.message(), 1);
        }
        // Kept codes go to standard output and the summary to standard error, so the output can be
        // piped on as a bet set.
        for (const auto& code : judged->kept) io.out << code << '\n';
        io.err << app::filterSummary(static_cast<int>(lines.size()), static_cast<int>(judged->kept.size())) << '\n';
    });
}

void registerCheck(CLI::App& app, CliIo& io) {
    auto* cmd = app.add_subcommand(
        "check",
        "Check one code against every filter: one row per condition (filter, condition, value, verdict, judge 0/1/2)");
    auto o = std::make_shared<FilterOptions>();
    auto code = std::make_shared<std::string>();
    addFilterOptions(cmd, *o);
    cmd->add_option("CODE", *code, "The code to check")->required();
    cmd->callback([o, code, &io] {
        // The single argument goes through readCodes like the filter command's codes, and its
        // first result is the code checked.
        auto checked = readCodes({*code}, io.in).front();
        filters::TFilterFactory3D factory;
        buildFactory(factory, *o);
        // Check uses a default FilterContext, so no issue data and no program folder reach the
        // filters here.
        filters::FilterContext context{};
        try {
            prepare(factory, context, *o, io.err);
            for (const auto& filter : factory.filters()) {
                filters::TDebugResult result;
                filter->Diagnose(checked, true, result);
                for (const auto& row : result.Items) {
                    io.out << result.FltName << '\t' << row.Condition << '\t' << row.Value << '\t' << verdict(row.Judge) << '\t'
                           << row.Judge << '\n';
                }
                // A filter's DebugText adds one more row after its condition rows, with the filter
                // name and the text only.
                if (!result.DebugText.empty()) io.out << result.FltName << '\t' << result.DebugText << '\n';
            }
        } catch (const filters::FilterError&) {
            throw CliError("过滤条件设置错误！过滤失败。", 1);
        }
    });
}

}  // namespace

void registerFilterCommands(CLI::App& app, CliIo& io) {
    registerFilter(app, io);
    registerCheck(app, io);
}

}  // namespace cf::cli
