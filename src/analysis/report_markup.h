#pragma once
// The HTML pieces of the validation reports, appended to the page as it
// grows (a page of a thousand codes with every row runs to megabytes). Every
// block of a code is one line of the page; texts are escaped and their line
// breaks become <br>.

#include <span>
#include <string>
#include <string_view>

#include "core/filters/debug_result.h"

namespace cf::analysis::markup {

inline constexpr std::string_view kSingleTitle = "时时彩衡码星(后三位)过滤校验结果";
inline constexpr std::string_view kBatchTitle = "时时彩衡码星(后三位)批量方案过滤校验结果";

// The head and the body start; the single report also fixes the table layout.
void appendPageHead(std::string& page, std::string_view title, bool fixedLayout);
void appendPageEnd(std::string& page);

// A cell's text: HTML-escaped, each line break as <br>.
void appendCellText(std::string& page, std::string_view text);

// The header table of the single report.
void appendSingleHeader(std::string& page);

// The block of one code: a table whose first cell (the line) spans every row
// of every filter; nothing when no filter produced a row.
void appendCodeBlock(std::string& page, std::string_view line, std::span<const filters::TDebugResult> results);

// 160 for the line, 50 each for the verdict, the counter and every plan.
int batchWidth(int planCount);
// The header table of the batch report: the line, 判定, 容错, 方案1...
void appendBatchHeader(std::string& page, int planCount);
// "×" in red for a plan that removes the code, "√" in blue for one that keeps it.
std::string_view planCell(bool removed);
// One code's row: the line, "滤除"/"保留", the counter and the plan cells.
void appendBatchRow(std::string& page, std::string_view line, bool removed, int counter, std::string_view planCells,
                    int width);

}  // namespace cf::analysis::markup
