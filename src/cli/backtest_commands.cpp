// codefilter-cli backtest: a walk-forward backtest of a filter plan.

#include <CLI/CLI.hpp>

#include <ostream>
#include <variant>

#include "analysis/backtest.h"
#include "base/ext_ini_file.h"
#include "base/ini_sections.h"
#include "cli/commands.h"
#include "cli/filter_options.h"
#include "cli/program_data.h"
#include "core/bets/bet_file.h"
#include "core/bets/chip_in.h"

namespace cf::cli {

namespace {

// Everything the command collects. The options fill in draws, price and prize; run fills in the
// total range and the bets.
struct BacktestOptions {
    FilterOptions filters;
    std::string issue;
    std::string betsFile;
    analysis::BacktestSettings settings;
};

// An unreadable file fails with the default status; a readable file with no bets fails with status
// 1.
bets::CodeList betsOfFile(const std::string& file) {
    auto read = bets::readBetResultFile(file);
    if (!read) throw CliError(file + ": 无法读取投注文件");
    if (read->bets.empty()) throw CliError(std::string(kNoBetsToFilter), 1);
    return read->bets;
}

// The bet set of the last plan with bet settings; empty (all codes) when none has them.
bets::CodeList betsOfPlans(const std::vector<std::string>& settingsFiles) {
    // Walks the plans from last to first, and the first one holding all the chip-in sections
    // decides. If its selections generate no code list, the result is empty, and earlier plans are
    // not tried.
    for (auto file = settingsFiles.rbegin(); file != settingsFiles.rend(); ++file) {
        const base::TExtIniFile ini(*file);
        if (!base::requireSections(ini, bets::TChipIn::settingsSections())) continue;
        bets::TChipIn chip({}, "");
        chip.readSettings(ini);
        auto generated = bets::generateCodes(chip.selections(), chip.playType, chip.boxSubtype);
        if (auto* codes = std::get_if<bets::CodeList>(&generated)) return *codes;
        return {};
    }
    return {};
}

void printResult(const analysis::BacktestResult& result, std::ostream& out) {
    for (const auto& issue : result.issues)
        out << issue.issue << '\t' << issue.drawn << '\t' << issue.kept << '\t' << (issue.hit ? 1 : 0) << '\n';
    // The summary figures follow the per-issue rows as label TAB value.
    for (const auto& [label, value] : analysis::summaryFigures(result.summary)) out << label << '\t' << value << '\n';
}

void run(const CLI::App& cmd, BacktestOptions& o, CliIo& io) {
    filters::TFilterFactory3D factory;
    // buildFactory returns the minimum and maximum totals, which become the backtest's total
    // range.
    std::tie(o.settings.totalMin, o.settings.totalMax) = buildFactory(factory, o.filters);
    if (factory.FilterCount() == 0) throw CliError(std::string(kNoFiltersSet), 1);
    o.settings.bets = o.betsFile.empty() ? betsOfPlans(o.filters.settingsFiles) : betsOfFile(o.betsFile);
    const auto ask = answerer(o.filters, io.err);
    // Unusable conditions are left out after asking. A refusal cancels the run before the history
    // is loaded.
    if (!factory.LeaveOutUnavailable(ask)) throw CliError("过滤条件设置错误，回测操作被取消！", 1);
    ProgramData program(cmd);
    const auto context = program.contextFor(o.issue);
    base::NoProgress progress;
    const auto result = analysis::runBacktest(factory, context, o.settings, ask, program.folder().root(), progress);
    // Rows are printed even when the run fails, so partial results appear before the error.
    if (!result.issues.empty()) printResult(result, io.out);
    if (!result.ok()) throw CliError(result.message, 1);
}

}  // namespace

void registerBacktestCommands(CLI::App& app, CliIo& io) {
    auto* cmd = app.add_subcommand(
        "backtest",
        "Walk-forward backtest: filter the bet set for each of the N drawn issues before the selected one; prints "
        "issue, drawn code, kept count and hit (1|0) per issue, then the summary");
    auto o = std::make_shared<BacktestOptions>();
    addFilterOptions(cmd, o->filters);
    addIssueOption(cmd, o->issue);
    // Required, and it must be positive.
    cmd->add_option("--draws", o->settings.draws, "How many drawn issues to walk")
        ->required()
        ->check(CLI::PositiveNumber);
    cmd->add_option("--bets", o->betsFile, "Bet file (default: the plan's bet settings, else all 1000 codes)")
        ->check(CLI::ExistingFile);
    cmd->add_option("--price", o->settings.price, "Yuan per bet")->capture_default_str();
    cmd->add_option("--prize", o->settings.prize, "Yuan when the drawn code was kept")->capture_default_str();
    cmd->callback([cmd, o, &io] { run(*cmd, *o, io); });
}

}  // namespace cf::cli
