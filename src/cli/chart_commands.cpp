// codefilter-cli chart: the charts of the trend chart view as text. Rows are
// loaded and ranged as the window loads them; each kind prints what its
// picture shows: a trend chart its statistics block (and with --rows its
// cells), a bar chart its counts, the distribution its codes, a partition
// table its rows.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/chart_catalogue.h"
#include "analysis/chart_engine.h"
#include "analysis/chart_rows.h"
#include "app/chart_settings.h"
#include "cli/commands.h"
#include "cli/program_data.h"

namespace cf::cli {

namespace {

// These fields are bound straight to the chart options. source is matched by name against the
// game's chart sources, and span is the number of draws skipped after each charted one.
struct ChartOptions {
    int id = 0;
    std::string from;
    std::string to;
    std::string source = "开奖号码走势";
    int span = 0;
    bool rows = false;
};

// Walks the tree depth first, each node before its children. Nodes with an id of 0 or less are not
// printed, but their children still are.
void printChartList(const std::vector<analysis::ChartTreeNode>& nodes, std::ostream& out) {
    for (const auto& node : nodes) {
        if (node.id > 0) out << node.id << '\t' << node.caption << '\n';
        printChartList(node.children, out);
    }
}

// An unknown ID is a bad-input error with status 2.
const analysis::ChartDescription& chartOf(int id) {
    const auto* chart = analysis::findChart(id);
    if (!chart) throw CliError("no chart " + std::to_string(id) + " (chart --list shows them)");
    return *chart;
}

// The position of the name in chartSourceNames is cast to the ChartSource value, so the enum order
// must match the order of those names. The third name, for example, becomes ChartSource 2.
analysis::ChartSource sourceOf(const std::string& name, int gameId) {
    const auto names = analysis::chartSourceNames(gameId);
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) {
        std::string known;
        for (const auto& n : names) known += (known.empty() ? "" : ", ") + n;
        throw CliError("--source: \"" + name + "\" is not a chart source of this game (" + known + ")");
    }
    return static_cast<analysis::ChartSource>(it - names.begin());
}

// The game's drawn records as the loader reads them, newest first after loading.
std::vector<analysis::ChartRow> loadRows(ProgramData& program, analysis::ChartSource source, int span) {
    // The chart always uses the database's current game, both for its records and for the loader
    // options.
    const int game = program.db().LotteryId();
    const auto records = program.db().DrawnRecords(game);
    if (!records) throw CliError("the draws of the database cannot be read", 1);
    std::vector<analysis::ChartRecord> views;
    views.reserve(records->size());
    // Copies only the fields the chart loader needs from each stored record.
    for (const auto& r : *records) views.push_back({r.issue, r.result, r.tryNumber, r.machine, r.ball});
    auto rows = analysis::loadChartRows(views, {source, span, false, game});
    // Too few rows is an error with status 1, not an empty chart.
    if (rows.size() < static_cast<std::size_t>(analysis::kMinChartRows))
        throw CliError(std::string(analysis::kTooFewChartRows), 1);
    return rows;
}

// Returns a reference into `issues`, so the caller must not let that vector die while it holds the
// result.
const std::string& knownIssue(const std::vector<std::string>& issues, const std::string& issue, const char* option) {
    const auto it = std::find(issues.begin(), issues.end(), issue);
    if (it == issues.end()) throw CliError(std::string(option) + ": no loaded draw has the issue \"" + issue + "\"");
    return *it;
}

// The window's range: the newest issue, and "CodeStatIssue" draws back from it.
std::vector<int> displayedRows(const std::vector<analysis::ChartRow>& loaded, const ChartOptions& o,
                               const base::TExtIniFile& config) {
    // `from` and `to` may refer into `issues`, which stays alive until displayedChartRows has
    // returned.
    const auto issues = analysis::chartRangeIssues(loaded);
    const int draws = app::readChartSettings(config).draws;
    // Without --from, the first issue is taken at the index defaultChartFrom computes from the
    // number of issues and the configured draw count.
    const std::string& from = o.from.empty()
                                  ? issues[static_cast<std::size_t>(analysis::defaultChartFrom(issues.size(), draws))]
                                  : knownIssue(issues, o.from, "--from");
    // Without --to, the last issue of the range list is used.
    const std::string& to = o.to.empty() ? issues.back() : knownIssue(issues, o.to, "--to");
    return analysis::displayedChartRows(loaded, from, to);
}

// A counted cell: the text of its ball, or the miss number written in it.
std::string cellText(const analysis::ChartModel& model, int row, int column) {
    // Searches the row's balls in a straight line for this column. When none is found, the cell
    // shows the miss count instead.
    for (const auto& ball : model.balls[static_cast<std::size_t>(row)])
        if (ball.column == column) return ball.text;
    return std::to_string(model.missAt(row, column));
}

void printTrendRows(const analysis::ChartModel& model, bool tryCodes, std::ostream& out) {
    const auto counted = model.countedColumns();
    // Each line holds the issue, the charted code (the try code when the Try source is used), then
    // one tab-separated cell per counted column.
    for (int r = 0; r < model.rowCount(); ++r) {
        const analysis::ChartRow& row = *model.rows[static_cast<std::size_t>(r)];
        out << row.issue << '\t' << row.charted(tryCodes);
        for (int column : counted) out << '\t' << cellText(model, r, column);
        out << '\n';
    }
}

void printStatistics(const analysis::ChartModel& model, std::ostream& out) {
    const auto counted = model.countedColumns();
    for (const auto stat : analysis::kChartStatRows) {
        std::string_view caption = analysis::chartStatCaption(stat);
        // Drops the caption's leading spaces. For an all-space caption, find_first_not_of gives
        // npos and the min turns it into size(), so the whole caption is removed without going out
        // of range.
        caption.remove_prefix(std::min(caption.find_first_not_of(' '), caption.size()));
        out << caption;
        for (int column : counted)
            if (const auto* stats = model.columnStats(column)) out << '\t' << analysis::chartStatValue(*stats, stat);
        out << '\n';
    }
}

void printBars(const analysis::ChartModel& model, std::ostream& out) {
    const auto& values = model.chart->barValues;
    for (std::size_t i = 0; i < values.size(); ++i)
        out << values[i] << '\t' << (i < model.barCounts.size() ? model.barCounts[i] : 0) << '\n';
}

void printTable(const analysis::ChartDescription& chart, std::ostream& out) {
    // A Table chart without a table function prints nothing.
    if (!chart.table) return;
    for (const auto& row : chart.table()) {
        out << row.heading << '\t';
        for (std::size_t i = 0; i < row.codes.size(); ++i) out << (i ? " " : "") << row.codes[i];
        out << '\n';
    }
}

void printModel(const analysis::ChartModel& model, const ChartOptions& o, bool tryCodes, std::ostream& out) {
    switch (model.chart->kind) {
    case analysis::ChartKind::Trend:
        if (o.rows) printTrendRows(model, tryCodes, out);
        printStatistics(model, out);
        break;
    case analysis::ChartKind::Bars: printBars(model, out); break;
    case analysis::ChartKind::Distribution:
        for (const auto& [code, count] : model.codeCounts) out << code << '\t' << count << '\n';
        break;
    case analysis::ChartKind::Table: break;  // printed without a model
    }
}

void runChart(const CLI::App& cmd, const ChartOptions& o, CliIo& io) {
    // The chart is looked up first, so an unknown ID fails before the program folder is opened.
    const auto& chart = chartOf(o.id);
    // The partition tables are fixed: they read no draws.
    if (chart.kind == analysis::ChartKind::Table) return printTable(chart, io.out);
    ProgramData program(cmd);
    // The source name is checked against the game of the opened database, so the sources that are
    // valid depend on --home.
    const auto source = sourceOf(o.source, program.db().LotteryId());
    const auto loaded = loadRows(program, source, o.span);
    const auto displayed = displayedRows(loaded, o, program.config());
    analysis::ChartInput input;
    input.chart = &chart;
    input.loaded = loaded;
    input.displayed = displayed;
    // Only the Try source charts try codes. The same flag picks the code printed in each row.
    input.tryCodes = source == analysis::ChartSource::Try;
    const auto model = analysis::buildChartModel(input);
    // A model without a chart pointer means the build failed; this is reported with status 1.
    if (!model.chart) throw CliError("chart " + std::to_string(o.id) + " could not be built", 1);
    printModel(model, o, input.tryCodes, io.out);
}

}  // namespace

void registerChartCommands(CLI::App& app, CliIo& io) {
    auto* cmd = app.add_subcommand(
        "chart", "A chart of the trend chart view over the draws of --home: with --rows the issue, code and counted "
                 "cells of each row, then the statistics block; bars, the code distribution or a partition table for "
                 "those charts; --list names every chart");
    auto o = std::make_shared<ChartOptions>();
    auto list = std::make_shared<bool>(false);
    auto* listFlag = cmd->add_flag("--list", *list, "Print every chart: identifier and tree caption");
    // ID is optional for CLI11 so that --list can stand alone. excludes() rejects giving both, and
    // the callback rejects giving neither.
    auto* id = cmd->add_option("ID", o->id, "Chart identifier, e.g. 11 (常规走势)");
    id->excludes(listFlag);
    cmd->add_option("--from", o->from, "First issue of the range (stored form; default: CodeStatIssue draws back)");
    cmd->add_option("--to", o->to, "Last issue of the range (stored form; default: the newest)");
    cmd->add_flag("--rows", o->rows, "Print the rows of a trend chart before its statistics");
    cmd->add_option("--source", o->source, "走势图类型, e.g. 开奖号码走势, 单期走势, 反序走势");
    // CLI11 rejects a span outside 0..100 while parsing.
    cmd->add_option("--span", o->span, "间隔期数: draws skipped after each charted one")->check(CLI::Range(0, 100));
    cmd->callback([cmd, id, o, list, &io] {
        if (*list) return printChartList(analysis::chartTree(), io.out);
        // count() tells whether ID was given, since the default id of 0 cannot show that.
        if (id->count() == 0) throw CliError("chart: give a chart ID or --list");
        runChart(*cmd, *o, io);
    });
}

}  // namespace cf::cli
