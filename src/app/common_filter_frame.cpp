/*
 * Holds the state of the common filter frame and converts it to and from its settings texts. Each
 * row's offered ranges and defaults come from commonRowSpecs, matched to rows by index.
 * loadSettings, applyToleranceRows and applyAssistantRanges parse texts into the rows, and
 * settingsText and toleranceRows write them back out. Values are kept as box text and pass through
 * offered, so a value outside the offer reads back as an empty box.
 */
#include "app/common_filter_frame.h"

#include "base/text_split.h"
#include "core/filters/settings_text.h"

namespace cf::app {

namespace {

// The box's text after choosing `value`: itself when offered, else empty.
std::string offered(std::string_view value, int low, int high) {
    // Only the plain decimal form inside the range counts: for 和数值, "5" is kept, while "05", "28"
    // or "x" leave the box empty.
    auto n = filters::parseInteger(value);
    if (!n || *n < low || *n > high || std::to_string(*n) != value) return "";
    return std::string(value);
}

}  // namespace

const std::array<CommonRowSpec, kCommonRowCount>& commonRowSpecs() {
    // The index order is the order of rows. Each entry is the item name, the minimum box's low and
    // high, the maximum box's low and high, then the default minimum and maximum.
    static const std::array<CommonRowSpec, kCommonRowCount> specs = {{
        {"和数值", 0, 27, 0, 27, 0, 27},  {"跨度值", 0, 9, 0, 9, 0, 9},   {"码距值", 2, 16, 2, 16, 2, 16},
        {"遗传值", 0, 3, 0, 3, 0, 3},     {"平均值", 0, 9, 0, 9, 0, 9},   {"余数值", 0, 2, 0, 2, 0, 2},
        {"合值", 0, 9, 0, 9, 0, 9},       {"AC值", 1, 3, 1, 3, 1, 3},     {"最小数", 0, 9, 0, 9, 0, 9},
        {"中间数", 0, 9, 0, 9, 0, 9},     {"最大数", 0, 9, 0, 9, 0, 9},   {"遗漏总值", 0, 60, 0, 90, 0, 40},
        {"积尾和", 0, 27, 0, 27, 0, 27},  {"位积和", 0, 54, 0, 54, 0, 54}, {"合值跨度", 0, 9, 0, 9, 0, 9},
        {"奇数个数", 0, 3, 0, 3, 0, 2},   {"大数个数", 0, 3, 0, 3, 0, 2},
    }};
    return specs;
}

CommonFilterFrame::CommonFilterFrame() {
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows start unticked, showing their default range as text; for example, row 0 shows "0"
        // and "27".
        rows[i].min = std::to_string(commonRowSpecs()[i].defaultMin);
        rows[i].max = std::to_string(commonRowSpecs()[i].defaultMax);
    }
}

int CommonFilterFrame::rowOf(std::string_view item) const {
    for (int i = 0; i < kCommonRowCount; ++i) {
        if (commonRowSpecs()[static_cast<size_t>(i)].item == item) return i;
    }
    // Returns -1 for an unknown item, and every caller skips such rows.
    return -1;
}

void CommonFilterFrame::select(int row, std::string_view min, std::string_view max) {
    // row must be a valid index; nothing here checks it.
    const auto& offer = commonRowSpecs()[static_cast<size_t>(row)];
    rows[static_cast<size_t>(row)].min = offered(min, offer.minLow, offer.minHigh);
    rows[static_cast<size_t>(row)].max = offered(max, offer.maxLow, offer.maxHigh);
}

std::string CommonFilterFrame::settingsText() const {
    std::string text;
    for (size_t i = 0; i < rows.size(); ++i) {
        // An emptied box gives an empty side; for example, an empty minimum yields "和数值:-27;".
        if (rows[i].ticked) text += std::string(commonRowSpecs()[i].item) + ":" + rows[i].min + "-" + rows[i].max + ";";
    }
    return text;
}

std::string CommonFilterFrame::toleranceRows() const {
    std::string text;
    for (int i = 0; i < kCommonRowCount; ++i) {
        // A tolerance tick counts only while its row is ticked and the total tolerance is on.
        if (toleranceEnabled(i) && rows[static_cast<size_t>(i)].tolerance) {
            text += std::string(commonRowSpecs()[static_cast<size_t>(i)].item) + "|";
        }
    }
    return text;
}

void CommonFilterFrame::loadSettings(std::string_view text) {
    tickAll(false);
    for (const auto& line : base::splitAt(text, ';')) {
        auto colon = line.find(':');
        // The dash is searched for from the colon on, so "跨度值:2-7" ticks row 1 with 2 and 7. The
        // empty piece after the final ';' has no colon and is skipped.
        auto dash = line.find('-', colon == std::string::npos ? 0 : colon);
        if (colon == std::string::npos || dash == std::string::npos) continue;
        int row = rowOf(std::string_view(line).substr(0, colon));
        if (row < 0) continue;
        rows[static_cast<size_t>(row)].ticked = true;
        select(row, std::string_view(line).substr(colon + 1, dash - colon - 1), std::string_view(line).substr(dash + 1));
    }
}

void CommonFilterFrame::applyToleranceRows(std::string_view text) {
    for (const auto& item : base::splitAt(text, '|')) {
        // Only named rows are set; no tolerance tick is cleared here.
        int row = rowOf(item);
        if (row >= 0) rows[static_cast<size_t>(row)].tolerance = true;
    }
}

void CommonFilterFrame::applyAssistantRanges(std::string_view text) {
    for (const auto& line : filters::splitSettingsLines(text)) {
        auto colon = line.find(':');
        // Parsed like loadSettings but split at '~'; rows are neither ticked nor cleared, only
        // their values are selected.
        auto tilde = line.find('~', colon == std::string::npos ? 0 : colon);
        if (colon == std::string::npos || tilde == std::string::npos) continue;
        int row = rowOf(std::string_view(line).substr(0, colon));
        if (row >= 0) select(row, std::string_view(line).substr(colon + 1, tilde - colon - 1), std::string_view(line).substr(tilde + 1));
    }
}

void CommonFilterFrame::tickAll(bool on) {
    for (auto& row : rows) row.ticked = on;
}

void CommonFilterFrame::toggleTicks() {
    // When the first row is ticked every row is unticked; otherwise every row is ticked.
    tickAll(!rows[0].ticked);
}

void CommonFilterFrame::toggleTolerance() {
    // The first row's tolerance tick decides for all rows in the same way.
    const bool on = !rows[0].tolerance;
    for (auto& row : rows) row.tolerance = on;
}

}  // namespace cf::app
