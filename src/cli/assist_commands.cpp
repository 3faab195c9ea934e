// codefilter-cli assist: the filter assistants as text. The range assistant's
// quantity and the tolerance assistant's failed conditions per past draw, with
// the statistics the window shows, and the history miss statistics table of a
// filter. The range is the windows' own: up to the selected issue, "StatIssue"
// issues back, or the issues --from and --to name.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iterator>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analysis/assistant_miss.h"
#include "analysis/assistant_range.h"
#include "analysis/assistant_table.h"
#include "analysis/assistant_tolerance.h"
#include "analysis/assistant_walk.h"
#include "analysis/stats_range.h"
#include "app/assistant_settings.h"
#include "cli/commands.h"
#include "cli/program_data.h"
#include "core/filters/settings_text.h"
#include "core/number/indicator.h"

namespace cf::cli {

namespace {

// What the condition-list dialogs say before opening an assistant without conditions.
constexpr std::string_view kNoConditions = "请添加过滤条件!";
// Shown by the miss command when the filter's settings are blank after trimming.
constexpr std::string_view kEmptySettings = "过滤条件不能为空，请先设置过滤条件！";

// Issue texts of --from and --to. An empty text keeps the window's default bound.
struct RangeOptions {
    std::string from;
    std::string to;
};

// Arguments of "assist range": the item, the filter whose item box the item is checked against
// (default 过滤助手), and the range.
struct RangeCommand {
    std::string item;
    std::string filterName = "过滤助手";
    RangeOptions range;
};

// A --filter value split into a name and its settings text.
struct Filter {
    std::string name;
    std::string settings;
};

// The window's range over the loaded history, with its context: the
// selected issue and the history.
struct AssistScope {
    // A span, so whatever holds the draws must outlive the scope.
    std::span<const number::Draw> history;
    analysis::AssistantRange range;
    number::IndicatorContext context;
};

// "NAME=SETTINGS", split at the first "=".
Filter filterOf(const std::string& option) {
    // eq == 0 rejects an empty name. Empty settings pass here, so "X=" yields name X with empty
    // settings.
    const auto eq = option.find('=');
    if (eq == std::string::npos || eq == 0) throw CliError("--filter: expected NAME=SETTINGS, not \"" + option + "\"");
    return {option.substr(0, eq), option.substr(eq + 1)};
}

// The issue the main window would select: the record after the newest drawn
// one, or that one when the history ends with it.
std::string selectedIssue(std::span<const number::Draw> history) {
    // Searches from the end for the newest record that has a result. Suppose 001 and 002 are drawn
    // and 003 is pending: drawn points at 002, and std::prev on the reverse iterator gives the
    // later record 003. If 003 is itself drawn, it is selected.
    const auto drawn = std::find_if(history.rbegin(), history.rend(), [](const auto& d) { return !d.result.empty(); });
    // A history with no drawn record ends the command with status 1 and the range message.
    if (drawn == history.rend()) throw CliError(std::string(analysis::kRangeNoDraws), 1);
    return drawn == history.rbegin() ? drawn->issue : std::prev(drawn)->issue;
}

// The index of the issue in the range's issue list. An unknown issue is an error that names the
// option and the list's first issue.
int positionOf(const std::vector<std::string>& issues, const std::string& issue, const char* option) {
    const auto it = std::find(issues.begin(), issues.end(), issue);
    if (it == issues.end())
        throw CliError(std::string(option) + ": \"" + issue + "\" is not in the issue list (the issues of the " +
                       "history up to " + (issues.empty() ? std::string("-") : issues.front()) + ")");
    return static_cast<int>(it - issues.begin());
}

AssistScope scopeOf(ProgramData& program, const RangeOptions& o) {
    const auto history = program.history().Draws();
    const std::string selected = selectedIssue(history);
    const int length = app::readAssistantSettings(program.config()).rangeLength;
    auto range = analysis::assistantRange(history, selected, length);
    // --to and --from replace the default positions. checkAssistantRange then judges the combined
    // range, and a refusal ends the command with status 1.
    if (!o.to.empty()) range.positions.upper = positionOf(range.issues, o.to, "--to");
    if (!o.from.empty()) range.positions.lower = positionOf(range.issues, o.from, "--from");
    if (auto checked = analysis::checkAssistantRange(range); !checked) throw CliError(checked.message(), 1);
    // The indicator context is taken for the selected issue, not for --to.
    return {history, std::move(range), program.contextFor(selected)};
}

void printWalk(const std::vector<analysis::AssistantPoint>& points, std::ostream& out) {
    // The window's statistics texts start empty: so does the average of an empty range.
    const auto stats = analysis::assistantStats(points, "");
    // One tab-separated line per point: issue, result, value.
    for (const auto& point : points) out << point.issue << '\t' << point.result << '\t' << point.value << '\n';
    out << "最小值\t" << stats.minimum << "\n最大值\t" << stats.maximum << "\n平均值\t" << stats.average << '\n';
}

// The item must be one the window's item box offers for the filter.
void checkItem(const std::string& item, const std::string& filterName) {
    const auto items = analysis::assistantItems(filterName);
    if (std::find(items.begin(), items.end(), item) != items.end()) return;
    std::string known;
    // Builds the comma-separated list of offered items for the error message.
    for (const auto offered : items) known += (known.empty() ? "" : ", ") + std::string(offered);
    throw CliError("ITEM: \"" + item + "\" is not an item of " + filterName + " (" + known + ")");
}

void runRange(const CLI::App& cmd, const RangeCommand& o, CliIo& io) {
    // The item is checked before ProgramData is built, so a wrong item fails without loading the
    // history.
    checkItem(o.item, o.filterName);
    ProgramData program(cmd);
    const auto scope = scopeOf(program, o.range);
    // The trend view: the first draw's q is "000" too when nothing was drawn before.
    printWalk(analysis::walkRange(scope.history, scope.range, true, analysis::RangeDrawValue(scope.history, o.item)),
               io.out);
}

// The condition lines the dialogs hand over: the settings without the own tolerance line.
std::string withoutOwnTolerance(const std::string& settings) {
    // Only a first line starting "E|" or "e|" is dropped; a tolerance line further down stays.
    // Every remaining line is re-joined with a CR LF, the last one included.
    auto lines = filters::splitSettingsLines(settings);
    const auto isTolerance = [](std::string_view line) {
        return line.size() >= 2 && (line[0] == 'E' || line[0] == 'e') && line[1] == '|';
    };
    if (!lines.empty() && isTolerance(lines.front())) lines.erase(lines.begin());
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

void runTolerance(const CLI::App& cmd, const std::string& option, const RangeOptions& o, CliIo& io) {
    const Filter filter = filterOf(option);
    // Filters without tolerance lines are refused before the history is loaded.
    if (!analysis::hasToleranceLines(filter.name))
        throw CliError("--filter: the tolerance assistant builds no conditions for \"" + filter.name + "\"");
    auto names = analysis::toleranceConditionNames(filter.name, withoutOwnTolerance(filter.settings));
    // When no condition names are left, the command ends with the dialogs' message and status 1.
    if (names.empty()) throw CliError(std::string(kNoConditions), 1);
    ProgramData program(cmd);
    const auto scope = scopeOf(program, o);
    // Every draw whose lines do not prepare asks again; the answer is always No.
    bool told = false;
    // told makes the question print to standard error only once. Later calls stay silent but still
    // return false.
    const filters::InvalidFilterQuestion refuse = [&told, &io](const std::string& question) {
        if (!told) io.err << question << " 否 (answered No for every such draw: it counts 0)\n";
        told = true;
        return false;
    };
    // The factory and the value share the program folder as their root.
    filters::TFilterFactory3D factory(program.folder().root());
    const analysis::ToleranceDrawValue value(factory, filter.name, std::move(names), scope.context,
                                             program.folder().root(), refuse);
    printWalk(analysis::walkRange(scope.history, scope.range, true, value), io.out);
}

void runMiss(const CLI::App& cmd, const std::string& option, const RangeOptions& o, CliIo& io) {
    const Filter filter = filterOf(option);
    // Blank settings are refused before the history is loaded.
    if (filters::trimBlanks(filter.settings).empty()) throw CliError(std::string(kEmptySettings), 1);
    ProgramData program(cmd);
    const auto scope = scopeOf(program, o);
    const auto root = program.folder().root();
    filters::TFilterFactory3D factory(root);
    // A failure to build the filter ends the command with its message and status 1 before any
    // statistics are computed.
    if (auto built = analysis::buildMissFilter(factory, filter.name, filter.settings, scope.context, root); !built)
        throw CliError(built.message(), 1);
    const analysis::MissInput input{scope.context, scope.range, root};
    const auto stats = analysis::historyMissStats(factory, input, analysis::MissView::Table);
    // One row per run, cells separated by tabs. The summary lines follow, where 出现次数 is the number
    // of runs.
    for (const auto& run : stats.runs) {
        const auto cells = analysis::missRowCells(scope.history, run);
        for (std::size_t i = 0; i < cells.size(); ++i) io.out << (i ? "\t" : "") << cells[i];
        io.out << '\n';
    }
    io.out << "统计期数\t" << stats.counted << "\n出现次数\t" << stats.runs.size() << "\n最小遗漏\t" << stats.minimum
           << "\n最大遗漏\t" << stats.maximum << "\n当前遗漏\t" << stats.current << '\n';
}

// Both bounds are stored issue texts. They are checked later against the range's issue list, not
// here.
void addRangeOptions(CLI::App* cmd, RangeOptions& o) {
    cmd->add_option("--from", o.from, "Lower bound of the range (stored issue; default: StatIssue issues back)");
    cmd->add_option("--to", o.to, "Upper bound of the range (stored issue; default: the selected issue)");
}

}  // namespace

void registerAssistCommands(CLI::App& app, CliIo& io) {
    auto* assist = app.add_subcommand(
        "assist", "The filter assistants over the draws of --home, up to the issue after the newest draw and "
                  "[SYSTEM] StatIssue issues back (default 50)");
    // assist does nothing by itself: exactly one of range, tolerance or miss must follow.
    assist->require_subcommand(1);

    auto* range = assist->add_subcommand(
        "range", "Range assistant: issue, result and the item's value per past draw, then 最小值, 最大值, 平均值");
    // Option values live in shared_ptr objects so they outlive this function. The callbacks hold
    // copies of the pointers and read the values after parsing.
    auto o = std::make_shared<RangeCommand>();
    range->add_option("ITEM", o->item, "Item, e.g. 和数值, 遗传值, 合值跨度, 遗漏总值")->required();
    range->add_option("--filter-name", o->filterName, "The filter that asks: it decides the items offered")
        ->capture_default_str();
    addRangeOptions(range, o->range);
    // CLI11 runs the callback after parsing, so o holds the given values by then.
    range->callback([range, o, &io] { runRange(*range, *o, io); });

    auto* tolerance = assist->add_subcommand(
        "tolerance", "Tolerance assistant: issue, result and how many conditions the draw fails when each is set to "
                     "the draw before's value, then 最小值, 最大值, 平均值");
    // The raw --filter text is kept as given; filterOf splits it when the callback runs.
    auto toleranceFilter = std::make_shared<std::string>();
    auto toleranceRange = std::make_shared<RangeOptions>();
    tolerance->add_option("--filter", *toleranceFilter, "NAME=SETTINGS, lines separated by \";\" (e.g. "
                                                        "'个数过滤=D|奇数个数:0;D|大数个数:1')")->required();
    addRangeOptions(tolerance, *toleranceRange);
    tolerance->callback([tolerance, toleranceFilter, toleranceRange, &io] {
        runTolerance(*tolerance, *toleranceFilter, *toleranceRange, io);
    });

    auto* miss = assist->add_subcommand(
        "miss", "History miss statistics of a filter: issue, result, 遗漏值, 下期开奖, 下期和值, 下期跨度 per closed "
                "run, then 统计期数, 出现次数, 最小遗漏, 最大遗漏, 当前遗漏");
    auto missFilter = std::make_shared<std::string>();
    auto missRange = std::make_shared<RangeOptions>();
    miss->add_option("--filter", *missFilter, "NAME=SETTINGS, lines separated by \";\" (e.g. "
                                              "'历史开奖=D|R|所有开奖:10')")->required();
    addRangeOptions(miss, *missRange);
    // The miss command uses the same NAME=SETTINGS form and range options as tolerance.
    miss->callback([miss, missFilter, missRange, &io] { runMiss(*miss, *missFilter, *missRange, io); });
}

}  // namespace cf::cli
