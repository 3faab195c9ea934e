#pragma once
// The HTML pieces of the validation reports. Every block of a code is one
// line of the page; texts are escaped and their line breaks become <br>.

#include <span>
#include <string>
#include <string_view>

#include "core/filters/debug_result.h"

namespace cf::analysis::markup {

inline constexpr std::string_view kSingleTitle = "时时彩衡码星(后三位)过滤校验结果";
inline constexpr std::string_view kBatchTitle = "时时彩衡码星(后三位)批量方案过滤校验结果";
inline constexpr int kSingleWidth = 630;

// The head and the body start; the single report also fixes the table layout.
std::string pageHead(std::string_view title, bool fixedLayout);
std::string pageEnd();

// A cell's text: HTML-escaped, each line break as <br>.
std::string cellText(std::string_view text);

// The header table of the single report.
std::string singleHeader();

// The block of one code: a table whose first cell (the line) spans every row
// of every filter; empty when no filter produced a row.
std::string codeBlock(std::string_view line, std::span<const filters::TDebugResult> results);

// 160 for the line, 50 each for the verdict, the counter and every plan.
int batchWidth(int planCount);
// The header table of the batch report: the line, 判定, 容错, 方案1...
std::string batchHeader(int planCount);
// "×" in red for a plan that removes the code, "√" in blue for one that keeps it.
std::string planCell(bool removed);
// One code's row: the line, "滤除"/"保留", the counter and the plan cells.
std::string batchRow(std::string_view line, bool removed, int counter, std::string_view planCells, int width);

}  // namespace cf::analysis::markup
