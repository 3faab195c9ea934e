#pragma once
// The text export of the query statistics grid: every row after the title,
// each cell padded to 13 GBK bytes, then the contact block between "=" lines.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/stats_range.h"
#include "base/status.h"

namespace cf::analysis {

inline constexpr std::size_t kExportCellBytes = 13;
inline constexpr std::size_t kExportRuleLength = 57;
inline constexpr std::string_view kStatsSaveTypes =
    "文本文件(*.txt)|*.txt|Excel文档(*.xls)|*.xls|Word文档(*.doc)|*.doc|网页文件(*.html)|*.html";
inline constexpr std::string_view kStatsSaveExtension = "*.xls";

// The proposed file name: title "(" min "-" max ")期".
std::string statsFileName(std::string_view title, const IssueRange& range);

// One line (UTF-8): each cell padded with blanks to 13 GBK bytes (longer cells
// stay whole), joined, trimmed at both ends.
std::string exportLine(const std::vector<std::string>& cells);

// The lines of the file (UTF-8): a line per row, the 57 "=" line, the contact
// block, the "=" line. `rows` are the grid rows from row 1 (the title row left out).
std::vector<std::string> exportLines(const std::vector<std::vector<std::string>>& rows);

// Writes exportLines in GBK with CR LF.
base::Status saveStatsText(const std::filesystem::path& file, const std::vector<std::vector<std::string>>& rows);

}  // namespace cf::analysis
