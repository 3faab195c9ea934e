/*
 * Test support for style-sheet HTML. parseCellStyles reads the "td.name { ... }" rules inside the
 * first <style> block into a map from class name to its properties. inlineCellStyles uses that map
 * to replace each "<td class=...>" cell with plain attributes and tags (height, bgcolor, nowrap,
 * b, font) and drops the style block. This makes styled output comparable with attribute-based
 * HTML. A class defined twice, or a cell whose class is missing from the sheet, fails the calling
 * test through EXPECT and does not stop the rewrite.
 */
#include "support/cell_styles.h"

#include <gtest/gtest.h>

namespace cf::test {

namespace {

constexpr std::string_view kOpen = "<style>";
constexpr std::string_view kClose = "</style>";

// Splits on ';', then each declaration at its first ':'. Nothing is trimmed, so "color: red" keeps
// its leading space and "a; b:c" keys " b". A part without a colon is skipped, and a later
// duplicate replaces an earlier one.
std::map<std::string, std::string> parseDeclarations(const std::string& text) {
    std::map<std::string, std::string> properties;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(';', at);
        if (end == std::string::npos) end = text.size();
        const std::string declaration = text.substr(at, end - at);
        const std::size_t colon = declaration.find(':');
        if (colon != std::string::npos) properties[declaration.substr(0, colon)] = declaration.substr(colon + 1);
        at = end + 1;
    }
    return properties;
}

std::string property(const std::map<std::string, std::string>& style, const std::string& name) {
    const auto it = style.find(name);
    return it == style.end() ? std::string() : it->second;
}

// "20px" → "20"
std::string pixels(const std::string& value) { return value.substr(0, value.find("px")); }

// The opening tag and the tags around the content that a class stands for;
// the cell's own attributes (width, spans) follow the height and background.
std::string inlineCell(const std::map<std::string, std::string>& style, const std::string& spans,
                       const std::string& content) {
    // The height and background attributes come before the cell's own attributes (spans), then
    // nowrap, matching the order that the expected HTML uses.
    std::string open = "<td align=\"center\"";
    if (const std::string h = property(style, "height"); !h.empty()) open += " height=\"" + pixels(h) + "\"";
    if (const std::string bg = property(style, "background-color"); !bg.empty()) open += " bgcolor=\"" + bg + "\"";
    open += spans;
    if (property(style, "white-space") == "nowrap") open += " nowrap";
    std::string text = content;
    if (property(style, "font-weight") == "bold") text = "<b>" + text + "</b>";
    // Bold goes inside the font tag: color red and bold around x give "<font
    // color="red"><b>x</b></font>".
    if (const std::string colour = property(style, "color"); !colour.empty())
        text = "<font color=\"" + colour + "\">" + text + "</font>";
    return open + ">" + text + "</td>";
}

}  // namespace

CellStyleSheet parseCellStyles(const std::string& html) {
    CellStyleSheet sheet;
    const std::size_t open = html.find(kOpen);
    if (open == std::string::npos) return sheet;
    const std::size_t close = html.find(kClose, open);
    // Without a closing tag, close is npos and substr clamps the length, so the rules run to the
    // end of the text.
    const std::string rules = html.substr(open + kOpen.size(), close - open - kOpen.size());
    // The class name is the exact text between "td." and "{", with no trimming, so "td.a {" names
    // "a ". Each search resumes at the rule's closing brace.
    for (std::size_t at = rules.find("td."); at != std::string::npos; at = rules.find("td.", at)) {
        const std::size_t brace = rules.find('{', at);
        const std::size_t end = rules.find('}', brace);
        const std::string name = rules.substr(at + 3, brace - at - 3);
        // A repeated class fails the test, and the later rule replaces the earlier one.
        EXPECT_EQ(sheet.count(name), 0u) << "class " << name << " named twice";
        sheet[name] = parseDeclarations(rules.substr(brace + 1, end - brace - 1));
        at = end;
    }
    return sheet;
}

std::string inlineCellStyles(const std::string& html) {
    const CellStyleSheet sheet = parseCellStyles(html);
    const std::size_t open = html.find(kOpen);
    // The output keeps the text before the style block and resumes after its closing tag, which
    // removes the block. Without a block, the whole text is scanned from the start.
    const std::size_t from = open == std::string::npos ? 0 : html.find(kClose, open) + kClose.size();
    const std::string_view cellStart = "<td class=\"";
    std::string out = html.substr(0, open == std::string::npos ? 0 : open);
    std::size_t at = from;
    for (std::size_t td = html.find(cellStart, at); td != std::string::npos; td = html.find(cellStart, at)) {
        out += html.substr(at, td - at);
        const std::size_t nameStart = td + cellStart.size();
        const std::size_t nameEnd = html.find('"', nameStart);
        const std::size_t tagEnd = html.find('>', nameEnd);
        const std::size_t close = html.find("</td>", tagEnd);
        const std::string name = html.substr(nameStart, nameEnd - nameStart);
        const auto style = sheet.find(name);
        EXPECT_NE(style, sheet.end()) << "class " << name << " not in the style sheet";
        // Whatever follows the class's closing quote up to '>', such as ` colspan="2"`, is passed
        // on unchanged.
        const std::string spans = html.substr(nameEnd + 1, tagEnd - nameEnd - 1);
        const std::string content = html.substr(tagEnd + 1, close - tagEnd - 1);
        // The 5 is the length of "</td>". A cell with an unknown class is copied unchanged, after
        // the expectation above has failed.
        out += style == sheet.end() ? html.substr(td, close + 5 - td) : inlineCell(style->second, spans, content);
        at = close + 5;
    }
    return out + html.substr(at);
}

}  // namespace cf::test
