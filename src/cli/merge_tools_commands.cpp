// codefilter-cli tools merge | analyze | random-select: the merge of bet
// results, the bet result analysis and the random selection, on the working
// bet set read from standard input.

#include <CLI/CLI.hpp>

#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "tools/merge_bets.h"
#include "tools/rand_select.h"
#include "tools/result_analysis.h"

namespace cf::cli {

namespace {

void printLines(const std::vector<std::string>& lines, std::ostream& out) {
    for (const auto& line : lines) out << line << '\n';
}

struct MergeOptions {
    std::vector<std::string> files;
    int min = tools::kMergeDefaultMin;
    int max = tools::kMergeDefaultMax;
    bool grid = false;
};

// The entries of every FILE in order; "-" is the working set of standard
// input, read once however often it is named.
std::vector<tools::MergeEntry> loadEntries(const std::vector<std::string>& files, CliIo& io) {
    // Standard input is read into `working` the first time "-" appears; each later "-" reuses
    // those entries, so "- -" contributes the working entries twice.
    std::optional<std::vector<tools::MergeEntry>> working;
    std::vector<tools::MergeEntry> entries;
    for (const auto& file : files) {
        std::optional<std::vector<tools::MergeEntry>> read;
        if (file == "-") {
            if (!working) working = tools::mergeEntriesOfCodes(readCodes({}, io.in));
            read = working;
        } else {
            read = tools::mergeEntriesOfFile(file);
        }
        // A file that yields no entries list ends the command with status 1 before any merge.
        if (!read) throw CliError("文件“" + file + "”无法读取。", 1);
        entries.insert(entries.end(), read->begin(), read->end());
    }
    return entries;
}

void runMerge(const MergeOptions& o, CliIo& io) {
    const auto merged = tools::mergeBets(loadEntries(o.files, io));
    if (!merged.status) throw CliError(merged.status.message(), 1);
    // --grid prints every merged row as save lines and ignores --min and --max; otherwise only the
    // bets whose count lies in --min..--max are printed.
    if (o.grid) printLines(tools::mergeSaveLines(merged.rows), io.out);
    else printLines(tools::betsInCountRange(merged.rows, {o.min, o.max}), io.out);
}

void registerMerge(CLI::App& tools, CliIo& io) {
    auto* cmd = tools.add_subcommand(
        "merge", "合并投注: count the bets of the files; print the bets whose count lies in --min..--max (返回投注)");
    auto o = std::make_shared<MergeOptions>();
    cmd->add_option("FILE", o->files, "Bet files (.3dc, .3d, .txt, ...); \"-\" is the working set on standard input")
        ->required();
    cmd->add_option("--min", o->min, "Lowest count kept (default 1)");
    cmd->add_option("--max", o->max, "Highest count kept (default 9)");
    cmd->add_flag("--grid", o->grid, "Print the result grid as 保存 writes it: serial, bet, count");
    cmd->callback([o, &io] { runMerge(*o, io); });
}

// "FIRST-LAST", two serial numbers from 1.
tools::SerialRange serialRange(const std::string& text) {
    const auto dash = text.find('-');
    try {
        // Both std::invalid_argument and std::out_of_range from std::stoi derive from
        // std::logic_error, so every bad form lands in the one catch below.
        if (dash == std::string::npos) throw std::invalid_argument(text);
        size_t used = 0;
        const std::string first = text.substr(0, dash);
        const std::string last = text.substr(dash + 1);
        const int a = std::stoi(first, &used);
        if (used != first.size()) throw std::invalid_argument(text);
        const int b = std::stoi(last, &used);
        // `used` must cover the whole part: "3-10" gives {3, 10}, while "3-10x", "0-5", "-3-5"
        // (empty first part) and "3" (no dash) are refused.
        if (used != last.size() || a < 1 || b < 1) throw std::invalid_argument(text);
        return {a, b};
    } catch (const std::logic_error&) {
        throw CliError("--range: expected FIRST-LAST, two serial numbers from 1, not \"" + text + "\"");
    }
}

void runAnalyze(const std::optional<std::string>& range, CliIo& io) {
    const auto bets = readCodes({}, io.in);
    // The bets are read on the line before, so a bad --range is reported only after standard input
    // has been consumed.
    const auto analysis =
        tools::analyzeBets(bets, range ? std::optional<tools::SerialRange>(serialRange(*range)) : std::nullopt);
    // One row per position title and digit, ten rows per title: title, digit and how often that
    // digit occurs there.
    for (size_t position = 0; position < tools::kAnalysisTitles.size(); ++position) {
        for (int digit = 0; digit < 10; ++digit)
            io.out << tools::kAnalysisTitles[position] << '\t' << digit << '\t'
                   << analysis.digits[position][static_cast<size_t>(digit)] << '\n';
    }
    io.out << "组六号码：" << analysis.group6 << "注\n组三号码：" << analysis.group3 << "注\n豹子号码："
           << analysis.leopard << "注\n投注数量：" << analysis.count << "\n投注金额：" << analysis.amount << '\n';
}

void registerAnalyze(CLI::App& tools, CliIo& io) {
    auto* cmd = tools.add_subcommand(
        "analyze", "投注结果分析: per position how often each digit occurs, then the shapes, count and amount");
    // An optional string tells an absent --range apart from one given, and an absent range means
    // every bet.
    auto range = std::make_shared<std::optional<std::string>>();
    cmd->add_option("--range", *range, "Only the bets FIRST-LAST (serial numbers from 1); default all bets");
    cmd->callback([range, &io] { runAnalyze(*range, io); });
}

struct RandomOptions {
    std::optional<std::string> amount;
    std::string scope = "uniform";
    std::optional<unsigned> seed;
};

tools::RandScope scopeOf(const std::string& name) {
    static const std::array<std::pair<const char*, tools::RandScope>, 4> scopes = {{
        {"uniform", tools::RandScope::Uniform},
        {"odd", tools::RandScope::Odd},
        {"even", tools::RandScope::Even},
        {"random", tools::RandScope::Random},
    }};
    // A linear search of the four names; IsMember on --scope already restricts the text, so the
    // throw below is only reached from other callers.
    for (const auto& [text, scope] : scopes) {
        if (name == text) return scope;
    }
    throw CliError("--scope: one of uniform, odd, even, random");
}

void runRandomSelect(const RandomOptions& o, CliIo& io) {
    const auto bets = readCodes({}, io.in);
    // The engine sits in a shared_ptr so every copy of the std::function draws from one generator
    // state; a given --seed makes mt19937 produce the same sequence each run.
    auto engine = std::make_shared<std::mt19937>(o.seed ? *o.seed : std::random_device{}());
    // A new distribution per call with both ends included, so random(1, 3) yields 1, 2 or 3.
    const bets::RandomInt random = [engine](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(*engine);
    };
    // Without --amount the limit flag is false and the amount text is empty; with it the text is
    // passed on unparsed.
    const tools::RandSelectSettings settings{o.amount.has_value(), o.amount.value_or(""), scopeOf(o.scope)};
    const auto selected = tools::randomSelect(bets, settings, random);
    // A refused selection ends with its message and status 1; the done message goes to standard
    // error so only the kept bets reach standard output.
    if (!selected.status) throw CliError(selected.status.message(), 1);
    printLines(selected.kept, io.out);
    io.err << withLineEnds(tools::randSelectDoneMessage(static_cast<int>(selected.kept.size())));
}

void registerRandomSelect(CLI::App& tools, CliIo& io) {
    auto* cmd = tools.add_subcommand("random-select", "随机选注: keep as many bets as the amount pays for (2 yuan each)");
    auto o = std::make_shared<RandomOptions>();
    cmd->add_option("--amount", o->amount,
                    "限定投注金额为 YUAN, a whole number; without it 不限制投注金额 (a random count below the bets')");
    cmd->add_option("--scope", o->scope,
                    "uniform 均匀选择 (default), odd 奇数序号, even 偶数序号, random 随机选择")
        ->check(CLI::IsMember({"uniform", "odd", "even", "random"}));
    cmd->add_option("--seed", o->seed, "Seed of the random numbers (default: from the system)");
    cmd->callback([o, &io] { runRandomSelect(*o, io); });
}

}  // namespace

void registerMergeTools(CLI::App& tools, CliIo& io) {
    registerMerge(tools, io);
    registerAnalyze(tools, io);
    registerRandomSelect(tools, io);
}

}  // namespace cf::cli
