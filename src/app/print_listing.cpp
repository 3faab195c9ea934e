/*
 * Saves and reloads the bets to print, one per line, and lays them out as a text listing. The
 * listing has a header with the lottery name, issue, dates and count, then the bets in rows of
 * fixed columns with blank lines between groups of rows, then an "<END>" marker and the contact
 * block.
 */
#include "app/print_listing.h"

#include <algorithm>

#include "base/text_file.h"
#include "core/bets/bet_file.h"

namespace cf::app {

namespace {

constexpr std::string_view kAfterBet = "     ";

}  // namespace

base::Status writePrintBets(const std::filesystem::path& file, const bets::CodeList& bets) {
    return base::writeTextLines(file, bets);
}

bets::CodeList readPrintBets(const std::filesystem::path& file) {
    bets::CodeList bets;
    // A file that cannot be read gives an empty list, and blank lines are skipped so they never
    // become bets.
    for (auto& line : base::readTextLines(file).value_or(std::vector<std::string>{})) {
        if (!line.empty()) bets.push_back(std::move(line));
    }
    return bets;
}

std::vector<std::string> printBetRows(const bets::CodeList& bets, int columns, int spacing) {
    // Columns and spacing below 1 are raised to 1, so a row always holds at least one bet.
    columns = std::max(columns, 1);
    spacing = std::max(spacing, 1);
    std::vector<std::string> rows;
    std::string line;
    int inLine = 0;
    int fullLines = 0;
    for (const auto& bet : bets) {
        line.append(bet).append(kAfterBet);
        if (++inLine < columns) continue;
        rows.push_back(std::move(line));
        line.clear();
        inLine = 0;
        // With spacing 2, a blank line follows every second full row.
        if (++fullLines % spacing == 0) rows.emplace_back();
    }
    // The last partial row is always added, and is empty when the bet count is an exact multiple
    // of columns.
    rows.push_back(std::move(line));
    return rows;
}

std::vector<std::string> printListingLines(const PrintHeader& header, const bets::CodeList& bets, int columns,
                                           int spacing) {
    std::vector<std::string> lines{std::string(9, ' ') + header.lotteryName + "衡码星投注处理结果",
                                   "",
                                   "",
                                   "投注期号:" + header.issue,
                                   "开奖日期:" + header.drawDate,
                                   "投注日期:" + header.betDate,
                                   "投注数量:" + std::to_string(bets.size()),
                                   "",
                                   "",
                                   "投注清单",
                                   ""};
    for (auto& row : printBetRows(bets, columns, spacing)) lines.push_back(std::move(row));
    for (const char* tail : {"", "<END>", "", ""}) lines.emplace_back(tail);
    const auto& contact = bets::contactBlock();
    lines.insert(lines.end(), contact.begin(), contact.end());
    return lines;
}

base::Status writePrintListing(const std::filesystem::path& file, const PrintHeader& header,
                               const bets::CodeList& bets, int columns, int spacing) {
    return base::writeTextLines(file, printListingLines(header, bets, columns, spacing));
}

}  // namespace cf::app
