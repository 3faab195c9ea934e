/*
 * Builds the report pages as HTML text appended to one growing string. appendPageHead opens the
 * page; then comes either the single report (appendSingleHeader, then one appendCodeBlock per
 * code) or the batch report (appendBatchHeader, then one appendBatchRow per code); appendPageEnd
 * closes it. Every header and every code row is its own fixed-width table, so the columns line up
 * only because each table repeats the same cell widths. Cell text goes through appendCellText.
 */
#include "analysis/report_markup.h"

#include <string>

namespace cf::analysis::markup {

namespace {

constexpr std::string_view kStyle =
    "<style type=\"text/css\">\r\n"
    "BODY {FONT-SIZE: 12px; COLOR: #666666; FONT-FAMILY: 宋体}\r\n"
    "TD {FONT-SIZE: 12px; COLOR: #666666; FONT-FAMILY: 宋体}\r\n"
    "Title {FONT-SIZE: 16px; COLOR: #666666; FONT-FAMILY: 宋体}\r\n"
    ".input {color: #000000; background-color: #ffffff; border: 1 solid #000000}\r\n"
    "</style>\r\n";
constexpr std::string_view kFixedLayout =
    "<style>table{table-layout: fixed;}td{word-break: break-all; word-wrap:break-word;}</style>\r\n";
// Begins with the closing quote of the width attribute that appendTableStart has just opened, so
// the two pieces must always be appended together.
constexpr std::string_view kTableRest = "\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\" align=\"center\" "
                                        "style=\"border-collapse: collapse\" bordercolor=\"#669999\">";
constexpr std::string_view kTableEnd = "</table>\r\n";
constexpr int kSingleWidth = 630;

void appendTableStart(std::string& page, int width) {
    page += "<table width=\"";
    page += std::to_string(width);
    page += kTableRest;
}

// A rowspan attribute only when the cell spans more than one row.
void appendSpan(std::string& page, int rows) {
    // A span of 0 or 1 adds nothing, so a filter with no items can pass its item count of 0
    // unchanged.
    if (rows <= 1) return;
    page += " rowspan=\"";
    page += std::to_string(rows);
    page += '"';
}

// <td width="W" + attributes (and a rowspan of `rows`) + ">" + text + "</td>".
void appendCell(std::string& page, std::string_view width, std::string_view text, int rows = 1,
                std::string_view attributes = {}) {
    page += "<td width=\"";
    page += width;
    page += '"';
    page += attributes;
    appendSpan(page, rows);
    page += '>';
    appendCellText(page, text);
    page += "</td>";
}

void appendNumberCell(std::string& page, std::string_view width, int value, int rows = 1) {
    appendCell(page, width, std::to_string(value), rows);
}

// Any judge other than pass or fail, including an unknown value, is shown as 超错.
std::string_view verdictCell(int judge) {
    switch (judge) {
    case filters::kJudgePass: return "<td width=\"40\"><font color=\"blue\">对</font></td>";
    case filters::kJudgeFail: return "<td width=\"40\"><font color=\"red\">错</font></td>";
    default: return "<td width=\"40\"><font color=\"red\">超错</font></td>";
    }
}

// A filter takes one row per item, else one row for its debug text, else none. appendCodeBlock
// sums these for the line cell's rowspan, so they must match the rows that appendFilterRows
// writes.
int rowsOf(const filters::TDebugResult& result) {
    if (!result.Items.empty()) return static_cast<int>(result.Items.size());
    return result.DebugText.empty() ? 0 : 1;
}

// The rows of one filter; the first opens no <tr> when it is the code's first row.
void appendFilterRows(std::string& page, const filters::TDebugResult& result, bool firstOfCode) {
    const int n = static_cast<int>(result.Items.size());
    if (!firstOfCode) page += "<tr>";
    appendCell(page, "60", result.FltName, n);
    // With no items, the filter name cell gets no rowspan. One cell of colspan 7 then covers the
    // seven columns after it in the single header, from 过滤条件 to 总容错.
    if (n == 0) {
        page += "<td colspan=\"7\" align=\"left\">";
        appendCellText(page, result.DebugText);
        page += "</td></tr>";
        return;
    }
    for (int i = 0; i < n; ++i) {
        const auto& item = result.Items[i];
        if (i > 0) page += "<tr>";
        appendCell(page, "200", item.Condition);
        appendCell(page, "60", item.Value);
        page += verdictCell(item.Judge);
        // The filter-wide values go only on the first item's row and span all n rows. For example,
        // three items give one ErrRange cell with rowspan 3 beside rows 1 to 3.
        if (i == 0) {
            appendCell(page, "60", result.ErrRange, n);
            appendNumberCell(page, "30", result.ErrCount, n);
            appendNumberCell(page, "30", result.SupErrCount, n);
            appendNumberCell(page, "40", result.TotalErr, n);
        }
        page += "</tr>";
    }
}

}  // namespace

void appendPageHead(std::string& page, std::string_view title, bool fixedLayout) {
    page += "<html>\r\n<head>\r\n<title>";
    page += title;
    page += "</title>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n";
    page += kStyle;
    if (fixedLayout) page += kFixedLayout;
    page += "</head>\r\n<body text=\"#000000\" leftmargin=\"5\" topmargin=\"5\">\r\n";
}

void appendPageEnd(std::string& page) {
    page += "</body>\r\n</html>\r\n";
}

void appendCellText(std::string& page, std::string_view text) {
    constexpr std::string_view kSpecial = "&<>\"\r\n";
    // Copies each run up to the next special character, then that character's replacement. When
    // none is left, find_first_of returns npos and substr takes the rest. For example, "a<b\r\nc"
    // becomes "a&lt;b<br>c".
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t special = text.find_first_of(kSpecial, at);
        page += text.substr(at, special - at);
        if (special == std::string_view::npos) return;
        switch (text[special]) {
        case '&': page += "&amp;"; break;
        case '<': page += "&lt;"; break;
        case '>': page += "&gt;"; break;
        case '"': page += "&quot;"; break;
        default: page += "<br>";  // CR LF, CR or LF
        }
        at = special + 1;
        // CR LF counts as one break, so it gives one <br>, not two.
        if (text[special] == '\r' && at < text.size() && text[at] == '\n') ++at;
    }
}

void appendSingleHeader(std::string& page) {
    constexpr std::pair<std::string_view, std::string_view> columns[] = {
        {"被校验投注", "80"}, {"过滤名称", "60"}, {"过滤条件", "200"}, {"校验结果", "60"}, {"判定", "40"},
        {"容错范围", "60"},   {"本容", "30"},     {"超容", "30"},      {"总容错", "40"},
    };
    appendTableStart(page, kSingleWidth);
    page += "<tr bgcolor=\"#C0C0C0\" height=\"25\">";
    for (const auto& [title, width] : columns) appendCell(page, width, title);
    page += "</tr>";
    page += kTableEnd;
}

void appendCodeBlock(std::string& page, std::string_view line, std::span<const filters::TDebugResult> results) {
    int rows = 0;
    // Example: a filter with 2 items, one with no items and no text, and one with no items but
    // text give 3 rows. The line cell spans all 3, and the empty filter is skipped.
    for (const auto& result : results) rows += rowsOf(result);
    if (rows == 0) return;
    appendTableStart(page, kSingleWidth);
    page += "<tr>";
    appendCell(page, "80", line, rows, " align=\"center\" nowrap");
    bool first = true;
    for (const auto& result : results) {
        if (rowsOf(result) == 0) continue;
        // Only the first filter that has rows continues the <tr> opened above, beside the line
        // cell; each later filter opens its own.
        appendFilterRows(page, result, first);
        first = false;
    }
    page += kTableEnd;
}

int batchWidth(int planCount) {
    // The extra 100 is the verdict and counter columns. For example, 3 plans give 160 + 150 + 100
    // = 410.
    return 160 + 50 * planCount + 100;
}

void appendBatchHeader(std::string& page, int planCount) {
    appendTableStart(page, batchWidth(planCount));
    page += "<tr bgcolor=\"#C0C0C0\">";
    appendCell(page, "160", "被校验投注", 1, " height=\"25\"");
    appendCell(page, "50", "判定");
    appendCell(page, "50", "容错");
    for (int i = 1; i <= planCount; ++i) appendCell(page, "50", "方案" + std::to_string(i));
    page += "</tr>";
    page += kTableEnd;
}

std::string_view planCell(bool removed) {
    return removed ? "<td width=\"50\"><font color=\"red\">×</font></td>"
                   : "<td width=\"50\"><font color=\"blue\">√</font></td>";
}

// planCells is already-built markup and is appended unescaped. width should be batchWidth of the
// same plan count as the header, so the row lines up with it.
void appendBatchRow(std::string& page, std::string_view line, bool removed, int counter, std::string_view planCells,
                    int width) {
    appendTableStart(page, width);
    page += "<tr>";
    appendCell(page, "160", line, 1, " align=\"center\"");
    page += removed ? "<td width=\"50\"><font color=\"red\">滤除</font></td>"
                    : "<td width=\"50\"><font color=\"blue\">保留</font></td>";
    appendNumberCell(page, "50", counter);
    page += planCells;
    page += "</tr>";
    page += kTableEnd;
}

}  // namespace cf::analysis::markup
