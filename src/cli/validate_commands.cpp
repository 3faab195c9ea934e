// codefilter-cli validate: filter validation of codes, bets or past draws.

#include <CLI/CLI.hpp>

#include <optional>
#include <ostream>

#include "analysis/validation_report.h"
#include "cli/commands.h"
#include "cli/filter_options.h"
#include "cli/program_data.h"
#include "core/bets/bet_file.h"
#include "core/filters/filter_factory.h"

namespace cf::cli {

namespace {

// Options of "validate". A --draws count counts as given through the option's count, not its
// value, so "--draws 0" still selects past draws.
struct ValidateOptions {
    FilterOptions filters;
    std::vector<std::string> codes;
    std::string betsFile;
    int draws = 0;
    std::string issue;
    std::string reportFile;
    bool all = false;
};

// The lines to validate and whether the report lists every condition row:
// typed codes as the single code (with --all), bet files and past draws with every row.
struct Source {
    std::vector<std::string> lines;
    // True by default, so bet files and past draws list every condition row; only typed codes take
    // --all.
    bool showAll = true;
};

// Picks the source in this order: --draws when given, then --bets, then CODE arguments or standard
// input. `program` is dereferenced only for --draws, which needs --issue, and the callback opens
// the program whenever --issue was given.
Source readSource(const ValidateOptions& o, const CLI::Option* draws, std::optional<ProgramData>& program, CliIo& io) {
    if (draws->count() > 0) {
        if (o.draws < 0) throw CliError("--draws expects a count of at least 0");
        return {analysis::historyLines(program->history().Draws(), o.issue, o.draws)};
    }
    if (!o.betsFile.empty()) {
        auto lines = bets::readCodeLines(o.betsFile);
        if (!lines) throw CliError(o.betsFile + ": cannot be read", 1);
        return {std::move(*lines)};
    }
    // readCodes falls back to standard input when no CODE arguments were given.
    return {readCodes(o.codes, io.in), o.all};
}

// Writes one line per verdict: the line, 保留 or 滤除, then the failed filters joined by commas. A
// kept line with no failures ends with a tab.
void printVerdicts(const std::vector<analysis::LineVerdict>& verdicts, std::ostream& out) {
    for (const auto& v : verdicts) {
        out << v.line << '\t' << (v.removed ? "滤除" : "保留") << '\t';
        for (std::size_t i = 0; i < v.failedFilters.size(); ++i) out << (i ? "," : "") << v.failedFilters[i];
        out << '\n';
    }
}

// The report over the prepared factory; preparing again answers as the first
// preparation was answered, without asking.
void writeReport(filters::TFilterFactory3D& factory, const Source& source, const filters::FilterContext& context,
                 const ValidateOptions& o) {
    // Every invalid-filter question asked while building the report gets the answer that --yes
    // set.
    const filters::InvalidFilterQuestion answered = [&o](const std::string&) { return o.filters.yes; };
    base::NoProgress progress;
    const analysis::ValidationRun run{context, answered, progress};
    const auto report = analysis::buildSingleReport(factory, source.lines, source.showAll, run);
    if (!report.ok()) {
        std::string message = report.message;
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
        throw CliError("对不起，过滤校验失败！" + message, 1);
    }
    if (auto s = analysis::writeReportFile(o.reportFile, report.markup); !s) throw CliError(s.message(), 1);
}

}  // namespace

void registerValidateCommands(CLI::App& app, CliIo& io) {
    auto* cmd = app.add_subcommand(
        "validate",
        "Validate codes (arguments or standard input), a bet file or past draws against the filters: each line, "
        "保留/滤除 under the total tolerance, and the filters it fails");
    auto o = std::make_shared<ValidateOptions>();
    addFilterOptions(cmd, o->filters);
    auto* issue = addIssueOption(cmd, o->issue);
    auto* all = cmd->add_flag("--all", o->all, "The report lists every condition row of typed codes, not only failing");
    auto* bets = cmd->add_option("--bets", o->betsFile, "Validate the codes of this bet file (one per line)")
                     ->check(CLI::ExistingFile);
    auto* draws =
        cmd->add_option("--draws", o->draws, "Validate the results of the N draws before --issue, newest first")
            ->needs(issue);
    cmd->add_option("--report", o->reportFile, "Also write the HTML validation report (GBK) to this file");
    auto* codes = cmd->add_option("CODE", o->codes, "Codes; standard input, one per line, when none are given");
    // The sources exclude one another: --bets, --draws and CODE cannot be combined, and --all goes
    // only with typed codes or standard input.
    bets->excludes(draws)->excludes(codes)->excludes(all);
    draws->excludes(codes)->excludes(all);
    cmd->callback([cmd, o, issue, draws, &io] {
        std::optional<ProgramData> program;
        // ProgramData is opened only when --issue is given. Without it the indicators are a
        // default IndicatorContext and the folder root is an empty path.
        if (issue->count() > 0) program.emplace(*cmd);
        const Source source = readSource(*o, draws, program, io);
        filters::TFilterFactory3D factory;
        auto [min, max] = buildFactory(factory, o->filters);
        // The factory is built before these checks, so an empty source is reported before a
        // factory with no filters.
        if (source.lines.empty()) throw CliError(std::string(kNoBetsToFilter), 1);
        if (factory.FilterCount() == 0) throw CliError(std::string(kNoFiltersSet), 1);
        const number::IndicatorContext indicators =
            program ? program->contextFor(o->issue) : number::IndicatorContext{};
        const filters::FilterContext context{indicators, program ? program->folder().root() : std::filesystem::path()};
        try {
            // A FilterError from preparing, judging or writing the report ends the command with
            // one fixed message and status 1.
            prepare(factory, context, o->filters, io.err);
            printVerdicts(analysis::judgeLines(factory, source.lines, min, max), io.out);
            if (!o->reportFile.empty()) writeReport(factory, source, context, *o);
        } catch (const filters::FilterError&) {
            throw CliError("过滤条件设置错误！过滤失败。", 1);
        }
    });
}

}  // namespace cf::cli
