#pragma once
// The bet result as a printable listing ("TempData.txt"): a header naming
// the game, issue and dates, the bets C to a line in blocks of L lines, and
// the contact block. The bets come from "~TempData.txt", one per line, which
// the main window writes before the print dialog opens.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/program_folder.h"
#include "base/status.h"
#include "core/bets/code_conversions.h"

namespace cf::app {

inline constexpr std::string_view kPrintBetsName = "~TempData.txt";
inline constexpr std::string_view kPrintListingName = "TempData.txt";
inline constexpr std::string_view kNoBetsToPrint = "请先进行投注操作。";
inline constexpr std::string_view kPrintBetsEmpty = "投注结果为空，请先进行投注操作。";

// What the listing's header and the Excel sheet say about the bets.
struct PrintHeader {
    std::string lotteryName;  // LotteryName of the current game
    std::string issue;        // the selected issue
    std::string drawDate;     // its draw date, "yyyy-mm-dd"
    std::string betDate;      // today, "yyyy-mm-dd"
};

// Every bet on a line of its own into "~TempData.txt".
base::Status writePrintBets(const std::filesystem::path& file, const bets::CodeList& bets);
// The non-empty lines of "~TempData.txt"; empty when it is missing.
bets::CodeList readPrintBets(const std::filesystem::path& file);

// The bets, each followed by five blanks, `columns` to a line; after every
// `spacing` full lines an empty line; then the rest (an empty line when the
// bets fill the lines exactly).
std::vector<std::string> printBetRows(const bets::CodeList& bets, int columns, int spacing);

// The whole listing: header, "投注清单", the rows, "<END>" and the contact block.
std::vector<std::string> printListingLines(const PrintHeader& header, const bets::CodeList& bets, int columns,
                                           int spacing);

// printListingLines() as GBK with CR LF.
base::Status writePrintListing(const std::filesystem::path& file, const PrintHeader& header,
                               const bets::CodeList& bets, int columns, int spacing);

}  // namespace cf::app
