/*
 * Writes and reads the 超级对比 dialog's media table line and its condition lines. Table rows are
 * joined as name "|" media with "\" between rows, and mediaRowName replaces separator characters
 * in names. parseMediaCompareLine takes a condition line apart by cutting at the first occurrence
 * of each separator in turn, in the order mediaCompareLine wrote them.
 */
#include "app/filter_dialogs/media_compare_condition.h"

#include <tuple>

#include "base/text_split.h"
#include "base/trim.h"

namespace cf::app {

namespace {

// The text before the first `separator` and the rest after it (all of
// `text` and nothing without it).
std::pair<std::string, std::string_view> cut(std::string_view text, char separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) return {std::string(text), {}};
    return {std::string(text.substr(0, at)), text.substr(at + 1)};
}

}  // namespace

std::string mediaRowName(std::string_view name) {
    std::string out(name);
    // Replacing "|", "\" and ";" keeps a name from splitting its row, the table or a settings-file
    // line when the text is parsed again.
    for (char& c : out)
        if (c == '|' || c == '\\' || c == ';') c = '_';
    return out;
}

std::string mediaTableLine(const std::vector<MediaRow>& rows) {
    std::string line;
    for (const MediaRow& row : rows) {
        // "\" goes only between rows, so rows {a, 1} and {b, 2} give "a|1\b|2".
        if (!line.empty()) line += '\\';
        line += row.name + "|" + row.media;
    }
    return line;
}

MediaRow mediaRowOf(std::string_view nameAndMedia) {
    auto [name, media] = cut(nameAndMedia, '|');
    return {std::move(name), std::string(media)};
}

std::vector<MediaRow> parseMediaTableLine(std::string_view line) {
    std::vector<MediaRow> rows;
    if (line.size() <= 1) return rows;
    for (const std::string& part : base::splitAt(line, '\\'))
        if (part.find('|') != std::string::npos) rows.push_back(mediaRowOf(part));
    return rows;
}

std::string mediaCompareLine(const MediaCompareCondition& c) {
    // Only the two media texts are trimmed; names and bounds are written as they stand.
    return c.nameA + "|" + base::trimmed(c.mediaA) + "-" + c.nameB + "|" + base::trimmed(c.mediaB) + ":" + c.min +
           "~" + c.max + "|" + c.bandMin + "~" + c.bandMax;
}

MediaCompareCondition parseMediaCompareLine(std::string_view line) {
    MediaCompareCondition c;
    std::string_view rest;
    // take cuts `from` at the first separator into `part` and leaves the remainder in `rest`, so
    // each call continues where the previous one stopped.
    auto take = [&rest](std::string_view from, char separator, std::string& part) {
        std::tie(part, rest) = cut(from, separator);
    };
    // Trace: "甲|1,2,3-乙|456:0~2|1~5" gives nameA "甲", mediaA "1,2,3", nameB "乙", mediaB "456",
    // range "0~2" and band "1~5", then min "0", max "2", bandMin "1" and bandMax "5".
    take(line, '|', c.nameA);
    take(rest, '-', c.mediaA);
    take(rest, '|', c.nameB);
    take(rest, ':', c.mediaB);
    std::string range;
    take(rest, '|', range);
    // The band is copied before `rest` is reused, because the next take points `rest` into `range`
    // and the last one into this copy, which must stay alive while that view is read.
    const std::string band(rest);
    take(range, '~', c.min);
    c.max = std::string(rest);
    take(band, '~', c.bandMin);
    c.bandMax = std::string(rest);
    return c;
}

}  // namespace cf::app
