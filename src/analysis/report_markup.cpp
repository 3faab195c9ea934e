#include "analysis/report_markup.h"

#include <fmt/format.h>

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

std::string tableStart(int width) {
    return fmt::format("<table width=\"{}\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\" align=\"center\" "
                       "style=\"border-collapse: collapse\" bordercolor=\"#669999\">",
                       width);
}

std::string table(int width, std::string_view rows) {
    return tableStart(width) + std::string(rows) + "</table>\r\n";
}

// A rowspan attribute only when the cell spans more than one row.
std::string span(int rows) {
    return rows > 1 ? fmt::format(" rowspan=\"{}\"", rows) : std::string();
}

std::string cell(int width, std::string_view text, std::string_view attributes = {}) {
    return fmt::format("<td width=\"{}\"{}>{}</td>", width, attributes, cellText(text));
}

std::string colored(std::string_view color, std::string_view text) {
    return fmt::format("<font color=\"{}\">{}</font>", color, text);
}

std::string verdict(int judge) {
    switch (judge) {
    case filters::kJudgePass: return colored("blue", "对");
    case filters::kJudgeFail: return colored("red", "错");
    default: return colored("red", "超错");
    }
}

// The rows of one filter, the first without its <tr> (the caller opens it);
// `rows` grows by the rows written.
std::string filterRows(const filters::TDebugResult& result, int& rows) {
    const int n = static_cast<int>(result.Items.size());
    std::string out;
    if (n > 0) {
        const std::string across = span(n);
        out += cell(60, result.FltName, across);
        for (int i = 0; i < n; ++i) {
            const auto& item = result.Items[i];
            if (i > 0) out += "<tr>";
            out += cell(200, item.Condition) + cell(60, item.Value);
            out += fmt::format("<td width=\"40\">{}</td>", verdict(item.Judge));
            if (i == 0) {
                out += cell(60, result.ErrRange, across) + cell(30, std::to_string(result.ErrCount), across) +
                       cell(30, std::to_string(result.SupErrCount), across) +
                       cell(40, std::to_string(result.TotalErr), across);
            }
            out += "</tr>";
        }
        rows += n;
    } else if (!result.DebugText.empty()) {
        out += cell(60, result.FltName) + "<td colspan=\"7\" align=\"left\">" + cellText(result.DebugText) +
               "</td></tr>";
        rows += 1;
    }
    return out;
}

}  // namespace

std::string pageHead(std::string_view title, bool fixedLayout) {
    return fmt::format("<html>\r\n<head>\r\n<title>{}</title>\r\n"
                       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n{}{}</head>\r\n"
                       "<body text=\"#000000\" leftmargin=\"5\" topmargin=\"5\">\r\n",
                       title, kStyle, fixedLayout ? kFixedLayout : std::string_view());
}

std::string pageEnd() {
    return "</body>\r\n</html>\r\n";
}

std::string cellText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (const char c = text[i]) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "<br>";
            break;
        case '\n': out += "<br>"; break;
        default: out += c;
        }
    }
    return out;
}

std::string singleHeader() {
    constexpr std::pair<std::string_view, int> columns[] = {
        {"被校验投注", 80}, {"过滤名称", 60}, {"过滤条件", 200}, {"校验结果", 60}, {"判定", 40},
        {"容错范围", 60},   {"本容", 30},     {"超容", 30},      {"总容错", 40},
    };
    std::string row = "<tr bgcolor=\"#C0C0C0\" height=\"25\">";
    for (const auto& [title, width] : columns) row += cell(width, title);
    return table(kSingleWidth, row + "</tr>");
}

std::string codeBlock(std::string_view line, std::span<const filters::TDebugResult> results) {
    int rows = 0;
    std::string body;
    for (const auto& result : results) {
        // Every row but the code's very first opens its own <tr>.
        const std::size_t before = body.size();
        body += filterRows(result, rows);
        if (before > 0 && body.size() > before) body.insert(before, "<tr>");
    }
    if (rows == 0) return {};
    return table(kSingleWidth, "<tr>" + cell(80, line, " align=\"center\" nowrap" + span(rows)) + body);
}

int batchWidth(int planCount) {
    return 160 + 50 * planCount + 100;
}

std::string batchHeader(int planCount) {
    std::string row = "<tr bgcolor=\"#C0C0C0\">" + cell(160, "被校验投注", " height=\"25\"") + cell(50, "判定") +
                      cell(50, "容错");
    for (int i = 1; i <= planCount; ++i) row += cell(50, "方案" + std::to_string(i));
    return table(batchWidth(planCount), row + "</tr>");
}

std::string planCell(bool removed) {
    return fmt::format("<td width=\"50\">{}</td>", removed ? colored("red", "×") : colored("blue", "√"));
}

std::string batchRow(std::string_view line, bool removed, int counter, std::string_view planCells, int width) {
    const std::string judged = removed ? colored("red", "滤除") : colored("blue", "保留");
    return table(width, "<tr>" + cell(160, line, " align=\"center\"") + "<td width=\"50\">" + judged + "</td>" +
                            cell(50, std::to_string(counter)) + std::string(planCells) + "</tr>");
}

}  // namespace cf::analysis::markup
