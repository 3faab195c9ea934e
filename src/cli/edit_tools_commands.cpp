// codefilter-cli tools add, replace and abs-keep: the bet editing tools on the
// working bet set read from standard input, one bet per line.

#include <CLI/CLI.hpp>

#include <istream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "cli/commands.h"
#include "core/bets/bet_generation.h"
#include "tools/abs_keep.h"
#include "tools/add_codes.h"
#include "tools/replace_digits.h"

namespace cf::cli {

namespace {

using bets::CodeList;

// Writes each line with a trailing '\n' and nothing else, so an empty list prints nothing and the
// tool's order is kept.
void printLines(const CodeList& lines, std::ostream& out) {
    for (const auto& line : lines) out << line << '\n';
}

// The non-empty lines of standard input as they are, a trailing CR dropped.
std::vector<std::string> readItems(std::istream& in) {
    std::vector<std::string> items;
    std::string line;
    while (std::getline(in, line)) {
        // The CR is dropped before the emptiness test, so a line that held only "\r" (a blank line
        // of a CRLF file) is skipped, not kept as an empty item.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) items.push_back(line);
    }
    return items;
}

bets::Selections selectionsOf(const std::string& item) {
    // A text that selectionsFromText refuses becomes an empty Selections rather than an error;
    // every selection is then normalized in place before codes are generated from it.
    bets::Selections selections = bets::selectionsFromText(item).value_or(bets::Selections{});
    for (auto& s : selections) s = bets::normalizeSelection(s);
    return selections;
}

// The straight codes of every item, in order; a selection with an empty
// position is refused with its message.
CodeList codesOfItems(const std::vector<std::string>& items) {
    CodeList codes;
    for (const auto& item : items) {
        // Every item is expanded as a straight bet with kBoxBoth, whatever the working set holds.
        auto generated = bets::generateCodes(selectionsOf(item), bets::PlayType::Straight, bets::kBoxBoth);
        // The first item with an empty position ends the whole command with that position's
        // message and status 1.
        if (auto* empty = std::get_if<bets::EmptyPosition>(&generated)) throw CliError(empty->message, 1);
        const auto& list = std::get<CodeList>(generated);
        // Codes are appended item after item with no duplicate check here; duplicates are handled
        // by addCodes.
        codes.insert(codes.end(), list.begin(), list.end());
    }
    return codes;
}

void registerAdd(CLI::App& tools, CliIo& io) {
    auto* cmd = tools.add_subcommand("add", "添加投注号码: append codes to the working set, sorted");
    struct Args {
        bool allowDuplicates = false;
        std::vector<std::string> items;
    };
    // The arguments live in a shared_ptr captured by the callback, because CLI11 writes the parsed
    // values into these fields after this function has returned.
    auto args = std::make_shared<Args>();
    cmd->add_flag("--allow-duplicates", args->allowDuplicates,
                  "Append codes already in the set (\"添加投注后删除重复号码\" unticked)");
    cmd->add_option("ITEM", args->items, "A selection \"12,3,456\" or a code \"123\"; each adds its straight codes");
    cmd->callback([args, &io] {
        // The items are expanded before standard input is read, so a bad item fails with status 1
        // without consuming the input and before any output.
        const CodeList codes = codesOfItems(args->items);
        // The third argument asks addCodes to drop codes already in the set, unless
        // --allow-duplicates was given.
        printLines(tools::addCodes(readCodes({}, io.in), codes, !args->allowDuplicates), io.out);
    });
}

// "FIRST-LAST", rows counted from 0.
tools::LineRange rangeOf(const std::string& text) {
    tools::LineRange range;
    char dash = 0;
    std::istringstream in(text);
    // Needs an integer, exactly '-', an integer and nothing after it: "3-7" gives first 3 and last
    // 7, while "3:7", "3-7x", "3-7 " and "-1-4" (first below 0) are refused.
    if (!(in >> range.first >> dash >> range.last) || dash != '-' || !in.eof() || range.first < 0)
        throw CliError("--selected: expected FIRST-LAST (rows from 0), not \"" + text + "\"");
    return range;
}

void registerReplace(CLI::App& tools, CliIo& io) {
    auto* cmd = tools.add_subcommand("replace", "投注号码替换: replace a digit in the working set");
    struct Args {
        std::string position = "any";
        int from = 0;
        int to = 1;
        std::string selected;
        bool keepDuplicates = false;
    };
    auto args = std::make_shared<Args>();
    // IsMember limits the text to these four values, which is what lets the callback pass "1" to
    // "3" to std::stoi without a failure path.
    cmd->add_option("--position", args->position, "any (任意位), 1 (百位), 2 (十位) or 3 (个位); default any")
        ->check(CLI::IsMember({"any", "1", "2", "3"}));
    cmd->add_option("--from", args->from, "The digit replaced (default 0)")->check(CLI::Range(0, 9));
    cmd->add_option("--to", args->to, "The digit put in its place (default 1)")->check(CLI::Range(0, 9));
    cmd->add_option("--selected", args->selected, "Only rows FIRST to LAST, counted from 0 (仅替换当前选中的投注结果)");
    cmd->add_flag("--keep-duplicates", args->keepDuplicates,
                  "Keep changed bets that were bets already (\"替换后将重复的投注结果删除\" unticked)");
    cmd->callback([args, &io] {
        tools::DigitReplacement r;
        r.position = args->position == "any" ? tools::ReplacePosition::Any
                                             : static_cast<tools::ReplacePosition>(std::stoi(args->position));
        // The Range checks keep both digits 0 to 9, so adding them to '0' gives a digit character:
        // --from 0 --to 7 gives '0' and '7'.
        r.from = static_cast<char>('0' + args->from);
        r.to = static_cast<char>('0' + args->to);
        // Without --selected, r.only keeps its default value.
        if (!args->selected.empty()) r.only = rangeOf(args->selected);
        r.dropDuplicates = !args->keepDuplicates;
        printLines(tools::replaceDigits(readCodes({}, io.in), r), io.out);
    });
}

// The item "添加 =>" makes of a selection.
std::string absKeepItemOf(const std::string& text) {
    // The text is parsed and normalized the same way as the add command's items.
    auto item = tools::absKeepItem(selectionsOf(text));
    // A selection with an empty position ends the command with its message and status 1.
    if (auto* empty = std::get_if<bets::EmptyPosition>(&item)) throw CliError(empty->message, 1);
    return std::get<std::string>(item);
}

void registerAbsKeep(CLI::App& tools, CliIo& io) {
    auto* cmd = tools.add_subcommand("abs-keep", "绝对保留投注: the list's items on standard input; prints the kept bets");
    struct Args {
        std::string load;
        std::vector<std::string> items;
    };
    auto args = std::make_shared<Args>();
    cmd->add_option("--load", args->load, "调出: the file's lines replace the items")->check(CLI::ExistingFile);
    cmd->add_option("ITEM", args->items, "A selection \"12,3,456\" or a code added to the list");
    cmd->callback([args, &io] {
        // Standard input is always read first; a --load file then replaces those items completely,
        // and ITEM arguments are appended after either of them, in order.
        std::vector<std::string> items = readItems(io.in);
        if (!args->load.empty()) {
            auto read = tools::readAbsKeepItems(args->load);
            // A file that cannot be read ends the command with the status's message and status 1.
            if (!read.status) throw CliError(read.status.message(), 1);
            items = std::move(read.lines);
        }
        for (const auto& text : args->items) items.push_back(absKeepItemOf(text));
        // The list is expanded into bets only after all items are collected.
        printLines(tools::expandAbsKeep(items), io.out);
    });
}

}  // namespace

void registerEditTools(CLI::App& tools, CliIo& io) {
    registerAdd(tools, io);
    registerReplace(tools, io);
    registerAbsKeep(tools, io);
}

}  // namespace cf::cli
