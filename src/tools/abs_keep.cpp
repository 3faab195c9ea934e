/*
 * Turns a digit selection into one keep-list item and expands a list of items into distinct bets,
 * reading and writing through the shared line-file helpers. absKeepItem asks the bet generator for
 * straight codes. writeAbsKeep always runs expandAbsKeep first, so the file receives only
 * expanded, deduplicated bets.
 */
#include "tools/abs_keep.h"

#include <unordered_set>

namespace cf::tools {

std::variant<std::string, bets::EmptyPosition> absKeepItem(const bets::Selections& selections) {
    auto codes = bets::generateCodes(selections, bets::PlayType::Straight, bets::kBoxBoth);
    // An empty position takes precedence over any codes: the EmptyPosition is returned unchanged
    // and no item is built.
    if (auto* empty = std::get_if<bets::EmptyPosition>(&codes)) return *empty;
    const auto& list = std::get<bets::CodeList>(codes);
    // One generated code becomes the item itself; several codes mean some position holds more than
    // one digit, so the joined selections are stored instead.
    return list.size() == 1 ? list.front() : bets::joinSelections(selections);
}

bets::CodeList expandAbsKeep(const std::vector<std::string>& items) {
    bets::CodeList out;
    std::unordered_set<std::string> seen;
    auto keep = [&](const std::string& bet) {
        // insert().second is false for a bet already seen, so each bet is appended once, at its
        // first occurrence.
        if (seen.insert(bet).second) out.push_back(bet);
    };
    for (const auto& item : items) {
        if (item.find(',') == std::string::npos) {
            keep(item);
            continue;
        }
        for (const auto& code : bets::Expand(item)) keep(code);
    }
    return out;
}

LinesRead readAbsKeepItems(const std::filesystem::path& file) { return readEditLines(file); }

base::Status writeAbsKeep(const std::filesystem::path& file, const std::vector<std::string>& items) {
    return writeEditLines(file, expandAbsKeep(items));
}

}  // namespace cf::tools
