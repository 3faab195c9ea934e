/*
 * Parses the common filter's settings into rows of item, min and max, and pairs each row with a
 * column of its indicator's values worked out once, so judging a code is mostly a lookup.
 * ParseSettings must run before CountFailures or DebugCheck, which index columns_ by row number;
 * rows_ and columns_ grow in step. A failing row either adds one to the count or, when its item is
 * not listed in ToleranceRows, ends the count with kRemoveAtOnce.
 */
#include "core/filters/comm_filter.h"

#include <fmt/format.h>

#include "core/filters/settings_text.h"

namespace cf::filters {

namespace {

// Splits rows on '|' and compares each piece whole with item, so "A|AB|" lists "AB" and "A" but
// not "B"; an empty rows string lists nothing.
bool listed(const std::string& rows, const std::string& item) {
    size_t start = 0;
    while (start < rows.size()) {
        auto end = rows.find('|', start);
        if (end == std::string::npos) end = rows.size();
        if (rows.compare(start, end - start, item) == 0) return true;
        start = end + 1;
    }
    return false;
}

// item ":" min "-" max, max being at most two characters.
std::optional<TCCFltSet> parseRow(std::string_view line) {
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    auto dash = line.find('-', colon + 1);
    if (dash == std::string_view::npos) return std::nullopt;
    // Max reads at most two characters after the dash, so "X:3-125" gives min 3 and max 12.
    auto min = parseInteger(line.substr(colon + 1, dash - colon - 1));
    auto max = parseInteger(line.substr(dash + 1, 2));
    if (!min || !max) return std::nullopt;
    return TCCFltSet{std::string(line.substr(0, colon)), *min, *max, false};
}

}  // namespace

bool TCommFilter::ParseSettings(const FilterContext& context) {
    // Prepare sets Prepared before calling here, so clearing it makes Check return the raw failure
    // count instead of 0 or 1, and each failing row adds to the total tolerance.
    Prepared = false;
    rows_.clear();
    columns_.clear();
    const auto lines = splitSettingsLines(Settings);
    // A column holds a value per code: growing the vector would copy them all.
    rows_.reserve(lines.size());
    columns_.reserve(lines.size());
    for (const auto& line : lines) {
        auto row = parseRow(line);
        // Parsing stops at the first unreadable line, keeping the rows read before it; unreadable
        // records that line and yields false.
        if (!row) return unreadable(line);
        row->countsTowardTotal = listed(ToleranceRows, row->item);
        // An item with no known indicator keeps an empty id and no values; valueOf then gives -1
        // for it.
        Column column{number::findIndicator(row->item), {}};
        if (column.id) column.values = number::indicatorColumn(*column.id, context.indicators);
        rows_.push_back(std::move(*row));
        columns_.push_back(column);
    }
    return true;
}

int TCommFilter::valueOf(size_t row, std::string_view code) const {
    const Column& column = columns_[row];
    // With the usual min of 0, a row whose item is unknown fails every code.
    if (!column.id) return -1;
    int n = number::codeNumber(code);
    // A text that is not a code has a value that no draw changes.
    return n >= 0 ? column.values[static_cast<size_t>(n)] : number::indicatorValue(*column.id, code, number::emptyContext());
}

int TCommFilter::CountFailures(std::string_view code) const {
    int count = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        int v = valueOf(i, code);
        // Both bounds are inclusive: a row 3-12 passes values 3 and 12 and fails 2 and 13.
        if (v >= rows_[i].min && v <= rows_[i].max) continue;
        if (!rows_[i].countsTowardTotal) return kRemoveAtOnce;
        ++count;
    }
    return count;
}

// Every row is handed to add, which counts failures into ErrCount and drops passing rows unless
// showAll; failures are marked kJudgeFail only, never super-fail.
void TCommFilter::DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const {
    for (size_t i = 0; i < rows_.size(); ++i) {
        const auto& row = rows_[i];
        int v = valueOf(i, code);
        bool failed = v < row.min || v > row.max;
        result.add(fmt::format("{}:{}-{}", row.item, row.min, row.max), std::to_string(v),
                   failed ? kJudgeFail : kJudgePass, showAll);
    }
}

}  // namespace cf::filters
