/*
 * Builds the 平均命中 condition lines from the dialog's range boxes and media texts, and splits such
 * lines back into a range and media. shotAvgLines always puts the range line first, which is what
 * lets splitShotAvgLines recognise it by its dash.
 */
#include "app/filter_dialogs/shot_avg_lines.h"

#include <algorithm>

#include "base/digits.h"

namespace cf::app {

namespace {

// Digits with at most one "." among them, as the range boxes take them.
bool isDecimal(std::string_view text) {
    const auto dots = std::count(text.begin(), text.end(), '.');
    const auto digits = std::count_if(text.begin(), text.end(), base::isDigit);
    // "0.35" counts 3 digits and 1 dot, 4 in all, which matches its size, so it passes; "." has no
    // digit and "0-5" holds a character that is neither, so both fail.
    return digits > 0 && dots <= 1 && static_cast<size_t>(digits + dots) == text.size();
}

}  // namespace

ShotAvgLines shotAvgLines(const AverageRange& range, const std::vector<std::string>& media) {
    ShotAvgLines out;
    if (media.empty()) {
        out.message = kNoMediaText;
    } else if (!isDecimal(range.min) || !isDecimal(range.max)) {
        out.message = kBadAverageRange;
    } else {
        out.lines.push_back(range.min + "-" + range.max);
        out.lines.insert(out.lines.end(), media.begin(), media.end());
    }
    return out;
}

ShotAvgSettings splitShotAvgLines(std::vector<std::string> lines) {
    ShotAvgSettings out;
    if (!lines.empty()) {
        const std::string& first = lines.front();
        if (const auto dash = first.find('-'); dash != std::string::npos) {
            // Only the first dash splits, so "0.3-0.8" gives min "0.3" and max "0.8"; a first
            // media line holding "-" with no range line before it would also be read as a range.
            out.range = AverageRange{first.substr(0, dash), first.substr(dash + 1)};
            lines.erase(lines.begin());
        }
    }
    out.media = std::move(lines);
    return out;
}

}  // namespace cf::app
