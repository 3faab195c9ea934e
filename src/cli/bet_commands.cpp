// codefilter-cli generate and convert: bet sets from a digit selection and
// the conversions of the bet list.

#include <CLI/CLI.hpp>

#include <functional>
#include <map>
#include <ostream>

#include "cli/commands.h"
#include "core/bets/bet_generation.h"

namespace cf::cli {

namespace {

using bets::CodeList;

// Writes each code on its own line, with nothing before the first or after the last newline.
void printCodes(const CodeList& codes, std::ostream& out) {
    for (const auto& code : codes) out << code << '\n';
}

// The table is built once, on the first call, and lives for the whole run. std::map keeps the
// names sorted, so convert's help lists them alphabetically. complement and shift return a result
// whose kept list is all that is printed. The sort entries take the list by value and sort that
// copy.
const std::map<std::string, std::function<CodeList(const CodeList&)>>& conversions() {
    static const std::map<std::string, std::function<CodeList(const CodeList&)>> table = {
        {"group3-box", [](const CodeList& c) { return bets::toGroup3Box(c, true); }},
        {"group6-box", [](const CodeList& c) { return bets::toGroup6Box(c, true); }},
        {"group3-straight", [](const CodeList& c) { return bets::group3ToStraight(c, true); }},
        {"group6-straight", [](const CodeList& c) { return bets::group6ToStraight(c, true); }},
        {"complement", [](const CodeList& c) { return bets::complement(c).kept; }},
        {"plus1", [](const CodeList& c) { return bets::shift(c, +1).kept; }},
        {"minus1", [](const CodeList& c) { return bets::shift(c, -1).kept; }},
        {"sort-asc", [](CodeList c) { bets::sortCodes(c, true); return c; }},
        {"sort-desc", [](CodeList c) { bets::sortCodes(c, false); return c; }},
        {"dedupe", [](const CodeList& c) { return bets::withoutDuplicates(c); }},
    };
    return table;
}

// The option values live in shared_ptrs because CLI11 writes them during parsing, long after this
// function has returned, and the callback reads them after that.
void registerGenerate(CLI::App& app, CliIo& io) {
    auto* cmd = app.add_subcommand("generate", "Expand a digit selection into a bet set, one code per line");
    auto selection = std::make_shared<std::string>();
    // -1 stands for "--box not given", and selects a straight bet set below.
    auto box = std::make_shared<int>(-1);
    cmd->add_option("SELECTION", *selection,
                    "Digits of the three positions: \"12,3,456\" (hundreds,tens,ones), \"358\" (one digit each) "
                    "or \"0123\" (the same digits everywhere)")
        ->required();
    cmd->add_option("--box", *box, "Box play: 0 组选合投 (组三 and 组六), 1 组三 only, 2 组六 only")
        ->check(CLI::Range(0, 2));
    cmd->callback([selection, box, &io] {
        // Selection text that cannot be read becomes an empty Selections here instead of an error.
        bets::Selections selections = bets::selectionsFromText(*selection).value_or(bets::Selections{});
        // Each position is reduced with distinctInOrder before generation, one position at a time.
        for (auto& s : selections) s = bets::distinctInOrder(s);
        // Without --box the play is Straight and 0 is passed as the box kind. With --box 2 the
        // play is Box and 2 is passed.
        auto type = *box < 0 ? bets::PlayType::Straight : bets::PlayType::Box;
        auto generated = bets::generateCodes(selections, type, std::max(*box, 0));
        // A position with no digits ends the command with status 1 and the generator's own
        // message.
        if (auto* empty = std::get_if<bets::EmptyPosition>(&generated)) throw CliError(empty->message, 1);
        printCodes(std::get<CodeList>(generated), io.out);
    });
}

void registerConvert(CLI::App& app, CliIo& io) {
    auto* cmd = app.add_subcommand("convert", "Convert a bet set (codes from the arguments or standard input)");
    auto op = std::make_shared<std::string>();
    auto codes = std::make_shared<std::vector<std::string>>();
    std::vector<std::string> names;
    // The accepted OP names come from the table itself, so the help text and the IsMember check
    // always match the conversions that exist.
    for (const auto& [name, convert] : conversions()) names.push_back(name);
    cmd->add_option("OP", *op, "One of: " + CLI::detail::join(names, ", "))->required()->check(CLI::IsMember(names));
    cmd->add_option("CODE", *codes, "Codes; standard input, one per line, when none are given");
    // at() cannot miss here, because IsMember has already rejected any name that is not in the
    // table.
    cmd->callback([op, codes, &io] { printCodes(conversions().at(*op)(readCodes(*codes, io.in)), io.out); });
}

}  // namespace

void registerBetCommands(CLI::App& app, CliIo& io) {
    registerGenerate(app, io);
    registerConvert(app, io);
}

}  // namespace cf::cli
