/*
 * Renders a GridTable as a standalone UTF-8 HTML page. A colgroup fixes each column's width, and
 * header rows use th cells with a grey background. Cells hidden under a span are left out so that
 * the browser's rowspan and colspan fill their place. All cell text and the title are escaped
 * before they go into the page.
 */
#include <fmt/format.h>

#include "app/grid_export.h"

namespace cf::app {

namespace {

// Escapes the characters that could end a tag or a double-quoted attribute value; single quotes
// pass unchanged because this output uses no single-quoted attributes.
std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string cellHtml(const GridCell& cell, bool header) {
    const char* tag = header ? "th" : "td";
    std::string attributes;
    // Only spans above 1 get attributes, so a plain cell stays "<td>text</td>".
    if (cell.rowSpan > 1) attributes += fmt::format(" rowspan=\"{}\"", cell.rowSpan);
    if (cell.colSpan > 1) attributes += fmt::format(" colspan=\"{}\"", cell.colSpan);
    std::string style;
    if (const auto color = cellColorHex(cell.color); !color.empty()) style += fmt::format("color:{};", color);
    if (cell.bold) style += "font-weight:bold;";
    if (cell.large) style += "font-size:12pt;";
    // A red bold cell gets style="color:#ff0000;font-weight:bold;".
    if (!style.empty()) attributes += " style=\"" + style + "\"";
    return fmt::format("<{}{}>{}</{}>", tag, attributes, escaped(cell.text), tag);
}

}  // namespace

std::string gridHtml(const GridTable& table, std::string_view title) {
    // The doubled braces are fmt escapes that produce the CSS braces.
    std::string out = fmt::format(
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>{}</title>\n"
        "<style>table{{border-collapse:collapse}} th,td{{border:1px solid #808080;padding:2px 4px;"
        "text-align:center;vertical-align:middle}} th{{background:#f0f0f0}}</style>\n"
        "</head>\n<body>\n<table>\n<colgroup>",
        escaped(title));
    for (int c = 0; c < table.columnCount(); ++c) out += fmt::format("<col style=\"width:{}px\">", table.width(c));
    out += "</colgroup>\n";
    const auto covered = table.coverage();
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        out += "<tr>";
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            // A row index below headerRows makes its cells headers; headerRows 2 gives th cells in
            // rows 0 and 1.
            if (!covered[r][c]) out += cellHtml(table.rows[r][c], static_cast<int>(r) < table.headerRows);
        }
        out += "</tr>\n";
    }
    out += "</table>\n</body>\n</html>\n";
    return out;
}

}  // namespace cf::app
