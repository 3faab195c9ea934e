/*
 * Writes the bets into an Excel workbook through libxlsxwriter. fillWorkbook adds one worksheet
 * and its formats, then the merged title rows from printSheetTitles, the header row and a row per
 * bet. Every worksheet call reports to one FirstError, so filling goes on to the end and only the
 * first error reaches writeWorkbook.
 */
#include "app/print_xlsx.h"

#include "app/xlsx_file.h"
#include "core/bets/bet_file.h"

namespace cf::app {

namespace {

constexpr lxw_col_t kLastColumn = 12;  // M
constexpr lxw_row_t kHeaderRow = 7;    // row 8
constexpr double kFontSize = 9;
constexpr double kBetRowHeight = 12;

struct SheetFormats {
    lxw_format* column;
    lxw_format* title;
    lxw_format* plainTitle;
    lxw_format* bet;
    lxw_format* shadedBet;
};

SheetFormats makeFormats(lxw_workbook* book) {
    // Each format gets the sheet's font size, and a zero fill leaves the background unset. Text
    // formats use the "@" number format, so a digit such as "0" stays text instead of becoming a
    // number.
    auto format = [book](std::uint32_t fill, bool text) {
        lxw_format* f = workbook_add_format(book);
        format_set_font_size(f, kFontSize);
        if (fill != 0) format_set_bg_color(f, fill);
        if (text) format_set_num_format(f, "@");
        return f;
    };
    return {format(0, false), format(kPrintTitleFill, false), format(0, false), format(0, true),
            format(kPrintShadedRowFill, true)};
}

// Collects the first error of the calls it sees.
struct FirstError {
    lxw_error first = LXW_NO_ERROR;
    void operator()(lxw_error e) {
        if (first == LXW_NO_ERROR) first = e;
    }
};

void writeTitles(lxw_worksheet* sheet, const SheetFormats& f, const std::vector<std::string>& titles,
                 FirstError& check) {
    // Row 0 takes the filled title format and the other title rows the plain one, each merged
    // across columns 0 to kLastColumn. Seven titles fill rows 0 to 6, which leaves row 7 for the
    // header.
    for (lxw_row_t r = 0; r < titles.size(); ++r) {
        lxw_format* format = r == 0 ? f.title : f.plainTitle;
        check(worksheet_merge_range(sheet, r, 0, r, kLastColumn, titles[r].c_str(), format));
    }
    const char* header[] = {"序号", "第1位", "第2位", "第3位"};
    for (lxw_col_t c = 0; c <= kLastColumn; ++c) {
        // Only columns 0 to 3 have header texts. The rest of row 7 is written blank so the fill
        // still reaches column M.
        if (c < 4) check(worksheet_write_string(sheet, kHeaderRow, c, header[c], f.title));
        else check(worksheet_write_blank(sheet, kHeaderRow, c, f.title));
    }
}

void writeBet(lxw_worksheet* sheet, const SheetFormats& f, std::size_t i, const std::string& bet, FirstError& check) {
    // Bet i goes below the header, so bet 0 lands in row 8 (Excel row 9). Odd i is shaded, which
    // shades the second, fourth and later bets.
    const auto row = static_cast<lxw_row_t>(kHeaderRow + 1 + i);
    lxw_format* format = i % 2 == 1 ? f.shadedBet : f.bet;
    check(worksheet_set_row(sheet, row, kBetRowHeight, nullptr));
    check(worksheet_write_string(sheet, row, 0, std::to_string(i + 1).c_str(), format));
    for (lxw_col_t c = 1; c <= kLastColumn; ++c) {
        const std::size_t digit = c - 1;
        // Columns 1 to 3 take the bet's first three characters, one per cell. A shorter bet and
        // columns 4 to 12 get blanks in the row's format, so "07" gives "0", "7" and then blanks
        // from column 3.
        if (c > 3 || digit >= bet.size()) {
            check(worksheet_write_blank(sheet, row, c, format));
            continue;
        }
        check(worksheet_write_string(sheet, row, c, bet.substr(digit, 1).c_str(), format));
    }
}

lxw_error fillWorkbook(lxw_workbook* book, const std::vector<std::string>& titles, const bets::CodeList& bets) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    const SheetFormats f = makeFormats(book);
    FirstError check;
    check(worksheet_set_column(sheet, 0, 0, 6, f.column));
    check(worksheet_set_column(sheet, 1, 3, 5, f.column));
    writeTitles(sheet, f, titles, check);
    for (std::size_t i = 0; i < bets.size(); ++i) writeBet(sheet, f, i, bets[i], check);
    return check.first;
}

}  // namespace

std::vector<std::string> printSheetTitles(const PrintHeader& header, std::size_t betCount, const std::string& madeAt) {
    const auto& contact = bets::contactBlock();
    // The amount counts two yuan a bet: 15 bets give "30 元". at() throws when the contact block
    // has fewer than five lines.
    return {"本投注表由 codefilter 三位数选号过滤软件生成",
            contact.at(3),
            contact.at(4),
            "彩票期号：" + header.lotteryName + " 第" + header.issue + "期，",
            "投注注数：" + std::to_string(betCount) + " 注，" + std::to_string(betCount * 2) + " 元",
            "投注时间：" + madeAt,
            ""};
}

base::Status writePrintXlsx(const std::filesystem::path& file, const PrintHeader& header, const bets::CodeList& bets,
                            const std::string& madeAt) {
    const auto titles = printSheetTitles(header, bets.size(), madeAt);
    return writeWorkbook(file, [&](lxw_workbook* book) { return fillWorkbook(book, titles, bets); });
}

}  // namespace cf::app
