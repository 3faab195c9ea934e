/*
 * Turns the 超级分布 condition into its one-line text and back. supFBLine joins the media with "/",
 * the ticked count rows and the item tolerances, and brackets the row part in "|". parseSupFBLine
 * cuts the line at those same separators and fills the condition through readRow and readItemPart.
 * A field that fails to read becomes 0 instead of stopping the read.
 */
#include "app/filter_dialogs/sup_fb_condition.h"

#include <utility>

#include "base/text_split.h"
#include "core/filters/settings_text.h"

namespace cf::app {

namespace {

std::string range(int min, int max) { return std::to_string(min) + "-" + std::to_string(max); }

// Any text parseInteger rejects, the empty text included, reads as 0.
int number(std::string_view text) { return filters::parseInteger(text).value_or(0); }

// The text before the first `separator` and the rest after it (all of
// `text` and nothing without it).
std::pair<std::string_view, std::string_view> cut(std::string_view text, char separator) {
    const auto at = text.find(separator);
    // Without the separator the rest is empty, so cut("5", '-') gives {"5", ""} and the max then
    // reads as 0.
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

// The parts of a list whose every entry ends with "/".
std::vector<std::string> slashList(std::string_view text) {
    std::vector<std::string> parts;
    for (auto& part : base::splitAt(text, '/'))
        if (!part.empty()) parts.push_back(std::move(part));
    return parts;
}

// "M" n ":" count min "-" count max "+" band min "-" band max.
void readRow(std::string_view text, SupFBCondition& c) {
    // Only "M", a digit 0 to 3 and ":" pass, so the index below always falls inside the four rows;
    // "M2:1-3+0-4" ticks row 2 with count 1..3 and band 0..4.
    if (text.size() < 3 || text[0] != 'M' || text[1] < '0' || text[1] > '3' || text[2] != ':') return;
    SupFBCountRow& row = c.rows[static_cast<size_t>(text[1] - '0')];
    const auto [count, band] = cut(text.substr(3), '+');
    const auto [countMin, countMax] = cut(count, '-');
    const auto [bandMin, bandMax] = cut(band, '-');
    row = {true, number(countMin), number(countMax), number(bandMin), number(bandMax)};
}

// "E:" min "-" max, optionally followed by "S:" min "-" max.
void readItemPart(std::string_view text, SupFBCondition& c) {
    if (text.empty() || text[0] != 'E') return;
    c.itemErr = true;
    const auto colon = text.find(':');
    // Without a colon both the min and the rest are empty, so the tolerance is ticked but reads
    // 0-0.
    const auto [min, rest] = cut(colon == std::string_view::npos ? std::string_view{} : text.substr(colon + 1), '-');
    c.itemErrMin = number(min);
    const auto sup = rest.find("S:");
    if (sup == std::string_view::npos) {
        c.itemErrMax = number(rest);
        return;
    }
    // "E:0-1S:2-3" leaves rest "1S:2-3": the max comes from "1" and the sup range from "2-3".
    c.itemErrMax = number(rest.substr(0, sup));
    c.itemSup = true;
    const auto [supMin, supMax] = cut(rest.substr(sup + 2), '-');
    c.itemSupMin = number(supMin);
    c.itemSupMax = number(supMax);
}

}  // namespace

std::string supFBLine(const SupFBCondition& c, Dialogs& dialogs) {
    if (c.media.empty()) {
        dialogs.information(kNoMedia);
        return {};
    }
    std::string rows;
    for (size_t n = 0; n < c.rows.size(); ++n) {
        const SupFBCountRow& r = c.rows[n];
        if (r.ticked)
            rows += "M" + std::to_string(n) + ":" + range(r.countMin, r.countMax) + "+" + range(r.bandMin, r.bandMax) + "/";
    }
    // Media but no ticked row also gives an empty line, this time without a message to the user.
    if (rows.empty()) return {};
    std::string line = "TJ:";
    for (const std::string& media : c.media) line += media + "/";
    // Each row already ends with "/". The two pipes let the parser take the media up to the first
    // pipe and the rows up to the second.
    line += "|" + rows + "|";
    if (c.itemErr) {
        line += "E:" + range(c.itemErrMin, c.itemErrMax);
        if (c.itemSup) line += "S:" + range(c.itemSupMin, c.itemSupMax);
    }
    return line;
}

SupFBCondition parseSupFBLine(std::string_view line) {
    SupFBCondition c;
    const auto tj = line.find("TJ:");
    const auto [media, rest] = cut(tj == std::string_view::npos ? line : line.substr(tj + 3), '|');
    const auto [rows, item] = cut(rest, '|');
    c.media = slashList(media);
    for (const std::string& row : slashList(rows)) readRow(row, c);
    readItemPart(item, c);
    return c;
}

}  // namespace cf::app
