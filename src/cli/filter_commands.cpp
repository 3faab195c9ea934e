// codefilter-cli filter and check: the filtering engine on codes from the
// command line, with filters from settings files, plan files or options.

#include <CLI/CLI.hpp>

#include <ostream>

#include "app/filter_run.h"
#include "app/progress.h"
#include "cli/commands.h"
#include "cli/program_data.h"
#include "core/bets/bet_file.h"
#include "core/filters/comm_filter.h"
#include "core/filters/filter_factory.h"
#include "core/filters/settings_text.h"

namespace cf::cli {

namespace {

struct FilterOptions {
    std::vector<std::string> settingsFiles;  // --flt and --plan, in that order
    std::vector<std::string> counted;        // --filter NAME=SETTINGS
    std::vector<std::string> strict;         // --filter-strict NAME=SETTINGS
    std::string total;                       // --total MIN-MAX
    bool yes = false;
};

void addFilterOptions(CLI::App* cmd, FilterOptions& o) {
    // Each occurrence takes one value, so codes may follow.
    auto repeatable = [](CLI::Option* opt) { opt->allow_extra_args(false)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll); };
    repeatable(cmd->add_option("--flt", o.settingsFiles, "Filter settings file (.flt)")->check(CLI::ExistingFile));
    repeatable(cmd->add_option("--plan", o.settingsFiles, "Plan file (.3dp); its filter sections are used")
                   ->check(CLI::ExistingFile));
    repeatable(cmd->add_option("--filter", o.counted,
                               "A filter by display name with its settings text, lines separated by \";\" "
                               "(e.g. '常规过滤=和数值:10-17;'); it counts toward the total tolerance"));
    repeatable(cmd->add_option("--filter-strict", o.strict, "As --filter, but a failure removes the code at once"));
    cmd->add_option("--total", o.total, "Turn the total tolerance on: a code must fail MIN to MAX counted filters");
    cmd->add_flag("--yes", o.yes, "Go on past a filter whose settings are invalid (default: stop)");
}

// Splits "NAME=SETTINGS" at the first "=".
std::pair<std::string, std::string> nameAndSettings(const std::string& option) {
    auto eq = option.find('=');
    if (eq == std::string::npos || eq == 0) throw CliError("expected NAME=SETTINGS: \"" + option + "\"");
    return {option.substr(0, eq), option.substr(eq + 1)};
}

// The items of a common filter's settings, each followed by "|".
std::string allRows(const std::string& settings) {
    std::string rows;
    for (const auto& line : filters::splitSettingsLines(settings)) rows += line.substr(0, line.find(':')) + "|";
    return rows;
}

void addOptionFilter(filters::TFilterFactory3D& factory, const std::string& option, bool counted) {
    auto [name, settings] = nameAndSettings(option);
    auto& filter = factory.CreateFilter(name);
    filter.Settings = settings;
    filter.InTotalTolerance = counted;
    if (auto* common = dynamic_cast<filters::TCommFilter*>(&filter)) common->ToleranceRows = counted ? allRows(settings) : "";
}

// Loads the files (the last one's total tolerance counts), then the option
// filters; returns the total range.
std::pair<int, int> buildFactory(filters::TFilterFactory3D& factory, const FilterOptions& o) {
    filters::TFilterFactory3D loaded;
    for (const auto& file : o.settingsFiles) {
        try {
            loaded.LoadFromFile(file);
        } catch (const std::exception& e) {
            throw CliError(file + ": " + e.what());
        }
        for (const auto& filter : loaded.filters()) {
            auto& copy = factory.CreateFilter(filter->Name);
            copy.Settings = filter->Settings;
            copy.InTotalTolerance = filter->InTotalTolerance;
            if (auto* common = dynamic_cast<filters::TCommFilter*>(&copy)) {
                common->ToleranceRows = static_cast<const filters::TCommFilter&>(*filter).ToleranceRows;
            }
        }
    }
    for (const auto& f : o.counted) addOptionFilter(factory, f, true);
    for (const auto& f : o.strict) addOptionFilter(factory, f, false);
    if (o.total.empty()) return {loaded.TotalMin, loaded.TotalMax};
    auto dash = o.total.find('-');
    auto min = filters::parseInteger(o.total.substr(0, dash));
    auto max = dash == std::string::npos ? std::nullopt : filters::parseInteger(o.total.substr(dash + 1));
    if (!min || !max) throw CliError("--total expects MIN-MAX, e.g. 0-2");
    return {*min, *max};
}

void prepare(filters::TFilterFactory3D& factory, const filters::FilterContext& context, const FilterOptions& o,
             std::ostream& err) {
    auto answer = [&](const std::string& question) {
        err << question << (o.yes ? " 是" : " 否") << '\n';
        return o.yes;
    };
    if (!factory.LeaveOutUnavailable(answer) || !factory.PrepareAll(context, answer)) {
        throw CliError("过滤条件设置错误，过滤操作被取消！", 1);
    }
}

const char* verdict(int judge) {
    return judge == filters::kJudgePass ? "对" : judge == filters::kJudgeFail ? "错" : "超错";
}

void registerFilter(CLI::App& app, CliIo& io) {
    auto* cmd = app.add_subcommand("filter", "Filter codes (arguments or standard input); prints the kept codes");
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
        auto [min, max] = buildFactory(factory, *o);
        if (lines.empty()) throw CliError("对不起，请先进行投注操作！", 1);
        if (factory.FilterCount() == 0) throw CliError("对不起，请先设置过滤条件！", 1);
        std::optional<ProgramData> program;
        if (issueOption->count() > 0) program.emplace(*cmd);
        const number::IndicatorContext indicators =
            program ? program->contextFor(*issue) : number::IndicatorContext{};
        filters::FilterContext context{indicators, program ? program->folder().root() : std::filesystem::path()};
        app::NoProgress progress;
        std::optional<app::FilterJudgement> judged;
        try {
            prepare(factory, context, *o, io.err);
            judged = app::judgeCodes(factory, lines, min, max, progress);
        } catch (const filters::FilterError&) {
            throw CliError("过滤条件设置错误！过滤失败。", 1);
        }
        if (!removedFile->empty()) {
            if (auto s = bets::WriteBetList(*removedFile, judged->removed); !s) throw CliError(s.message(), 1);
        }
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
        auto checked = readCodes({*code}, io.in).front();
        filters::TFilterFactory3D factory;
        buildFactory(factory, *o);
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
