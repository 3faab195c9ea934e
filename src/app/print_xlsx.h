#pragma once
// "输出到Excel": the bets as an Excel sheet. Seven merged title rows (credit,
// contact lines, issue, count and amount, time), the header "序号", "第1位" …
// in row 8, then one bet a row with its digits as text, every other row
// shaded.

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/print_listing.h"
#include "base/status.h"
#include "core/bets/code_conversions.h"

namespace cf::app {

// The fills of the sheet, the colours of Excel's standard palette entries
// 40 (tan) and 34 (light turquoise).
inline constexpr std::uint32_t kPrintTitleFill = 0xFFCC99;
inline constexpr std::uint32_t kPrintShadedRowFill = 0xCCFFFF;

inline constexpr std::string_view kPrintXlsxTitle = "输出到Excel";
inline constexpr std::string_view kPrintXlsxName = "投注结果";

// The title rows 1 to 7, row 7 empty; `madeAt` is "yyyy-mm-dd hh:nn:ss".
std::vector<std::string> printSheetTitles(const PrintHeader& header, std::size_t betCount, const std::string& madeAt);

base::Status writePrintXlsx(const std::filesystem::path& file, const PrintHeader& header, const bets::CodeList& bets,
                            const std::string& madeAt);

}  // namespace cf::app
