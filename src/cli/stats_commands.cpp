// codefilter-cli stats: the query statistics (miss, follow, common query) over
// a range of the draw history.

#include <CLI/CLI.hpp>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/common_query.h"
#include "analysis/follow_stats.h"
#include "analysis/miss_stats.h"
#include "cli/commands.h"
#include "cli/program_data.h"
#include "core/number/matching.h"

namespace cf::cli {

namespace {

// An empty string means that end of the range was not given and the default end is kept.
struct RangeOptions {
    std::string from;
    std::string to;
};

// Options of "stats query": an empty item, values or miss text leaves that condition off.
struct QueryOptions {
    RangeOptions range;
    std::string item;
    std::string values;
    std::string miss;
};

void addRangeOptions(CLI::App* cmd, RangeOptions& range) {
    cmd->add_option("--from", range.from, "First issue of the range (stored form; default: the 101st newest)");
    cmd->add_option("--to", range.to, "Last issue of the range (stored form; default: the newest)");
}

// The window's default range, with the options in place of its ends.
analysis::StatsScope scopeOf(ProgramData& program, const RangeOptions& options) {
    // The history is loaded once, and the same draws serve both the default range and the scope.
    // An option replaces only the end it names, and a failing makeScope status ends the command
    // with status 1.
    const auto history = program.history().Draws();
    const auto issues = analysis::rangeIssues(history, "");
    auto range = analysis::defaultRange(issues);
    if (!options.from.empty()) range.min = options.from;
    if (!options.to.empty()) range.max = options.to;
    auto made = analysis::makeScope(history, std::move(range));
    if (!made.status) throw CliError(made.status.message(), 1);
    return made.scope;
}

// Prints the cells from index `first` on, separated by tabs with no leading tab; with first = 1,
// the cells "1", "0", "5" print as "0\t5".
void printCells(std::ostream& out, const std::vector<std::string>& cells, std::size_t first = 0) {
    for (std::size_t i = first; i < cells.size(); ++i) out << (i > first ? "\t" : "") << cells[i];
    out << '\n';
}

void runMiss(const CLI::App& cmd, const std::string& item, const RangeOptions& range, CliIo& io) {
    ProgramData program(cmd);
    // A failing table status ends the command with status 1 before anything is printed.
    const auto table = analysis::missTable(analysis::countMisses(scopeOf(program, range), item));
    if (!table.status) throw CliError(table.status.message(), 1);
    for (const auto& row : table.rows) printCells(io.out, row.cells, 1);  // without 序号
}

// Prints a square table with one row per value u: u itself, then counts.at(u, w) for every w in
// the same value order. With two values the output is two lines of three fields.
void runFollow(const CLI::App& cmd, const std::string& item, const RangeOptions& range, CliIo& io) {
    ProgramData program(cmd);
    const auto counts = analysis::countFollowTimes(scopeOf(program, range), item);
    for (std::size_t u = 0; u < counts.values.size(); ++u) {
        io.out << counts.values[u];
        for (std::size_t w = 0; w < counts.values.size(); ++w) io.out << '\t' << counts.at(u, w);
        io.out << '\n';
    }
}

// "MIN-MAX", both from 0 to 100.
void parseMissRange(const std::string& text, analysis::CommonConditions& conditions) {
    const auto dash = text.find('-');
    try {
        if (dash == std::string::npos) throw std::invalid_argument(text);
        std::size_t used = 0;
        conditions.missMin = std::stoi(text.substr(0, dash), &used);
        if (used != dash) throw std::invalid_argument(text);
        const std::string max = text.substr(dash + 1);
        conditions.missMax = std::stoi(max, &used);
        if (used != max.size()) throw std::invalid_argument(text);
    } catch (const std::exception&) {
        throw CliError("--miss: expected MIN-MAX, e.g. 0-10, not \"" + text + "\"");
    }
    // Both ends are checked against 0..kMissRangeLimit, and missOn is set only once both pass.
    const auto inLimits = [](int miss) { return miss >= 0 && miss <= analysis::kMissRangeLimit; };
    if (!inLimits(conditions.missMin) || !inLimits(conditions.missMax))
        throw CliError("--miss: the misses go from 0 to " + std::to_string(analysis::kMissRangeLimit));
    conditions.missOn = true;
}

void runQuery(const CLI::App& cmd, const QueryOptions& o, CliIo& io) {
    analysis::CommonConditions conditions;
    // A given --item turns on the common condition, with the values split by number::splitList and
    // kept as whole texts.
    if (!o.item.empty()) {
        conditions.commonOn = true;
        conditions.item = o.item;
        for (auto value : number::splitList(o.values)) conditions.values.emplace_back(value);
    }
    if (!o.miss.empty()) parseMissRange(o.miss, conditions);
    // All conditions are parsed before ProgramData opens the folder, so option errors fail without
    // reading the draws.
    ProgramData program(cmd);
    const auto result = analysis::runCommonQuery(scopeOf(program, o.range), conditions);
    // Prints one tab-separated line per matching draw, then the summary caption on a last line of
    // its own.
    for (const auto& row : result.rows)
        io.out << result.issue(row) << '\t' << result.code(row) << '\t' << row.miss << '\t' << result.nextResult(row)
               << '\n';
    io.out << analysis::commonQueryCaption(result) << '\n';
}

}  // namespace

// Each subcommand keeps its option storage in shared_ptrs captured by its callback, so the storage
// outlives this function and is still valid when CLI11 parses and runs the callback.
void registerStatsCommands(CLI::App& app, CliIo& io) {
    auto* stats = app.add_subcommand("stats", "Query statistics over a range of the draw history of --home");
    stats->require_subcommand(1);

    auto* miss = stats->add_subcommand(
        "miss", "Miss statistics of an item: value, 出现次数, 出现概率%, 理论概率%, 概率偏差%, 本期遗漏, 理论遗漏, "
                "理论偏差, 平均遗漏, 平均偏差, 最大遗漏, 上期遗漏 per value");
    auto missItem = std::make_shared<std::string>();
    auto missRange = std::make_shared<RangeOptions>();
    miss->add_option("ITEM", *missItem, "Item, e.g. 百位单码, 组选三码, 和数值, 连号类型")->required();
    addRangeOptions(miss, *missRange);
    miss->callback([miss, missItem, missRange, &io] { runMiss(*miss, *missItem, *missRange, io); });

    auto* follow = stats->add_subcommand(
        "follow", "Follow statistics of an item: per value u, how often each value w came out in the next draw");
    auto followItem = std::make_shared<std::string>();
    auto followRange = std::make_shared<RangeOptions>();
    follow->add_option("ITEM", *followItem, "Item, e.g. 百位单码, 和数值, 奇偶特征")->required();
    addRangeOptions(follow, *followRange);
    follow->callback([follow, followItem, followRange, &io] { runFollow(*follow, *followItem, *followRange, io); });

    auto* query = stats->add_subcommand(
        "query", "Common query: issue, code, miss and next result of each matching draw, then the summary");
    auto o = std::make_shared<QueryOptions>();
    auto* item = query->add_option("--item", o->item, "常规条件 item, e.g. 和数值");
    auto* values = query->add_option("--values", o->values, "Its values, comma-separated, compared as whole texts");
    // --item and --values require each other, and --miss may be used alone or together with them.
    item->needs(values);
    values->needs(item);
    query->add_option("--miss", o->miss, "遗漏值范围 MIN-MAX (0 to 100)");
    addRangeOptions(query, o->range);
    query->callback([query, o, &io] { runQuery(*query, *o, io); });
}

}  // namespace cf::cli
