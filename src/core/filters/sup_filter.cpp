/*
 * Reads the tolerance header and the condition lines of a condition-list filter from Settings into
 * Lines.
 */
#include "core/filters/sup_filter.h"

#include "core/filters/settings_text.h"

namespace cf::filters {

bool TSupFilter::ParseHeader() {
    // A super tolerance of an earlier settings text must not outlive it.
    HasSuperTolerance = false;
    SuperMin = 0;
    SuperMax = 0;
    if (trimBlanks(Settings).empty()) return false;
    Lines = splitSettingsLines(Settings);
    if (Lines.empty()) return false;
    if (ParseOwnTolerance(Lines.front())) {
        Lines.erase(Lines.begin());
        if (Lines.empty()) return false;
    }
    RangeLine super;
    // The letter matches in either case, so "S|" and "s|" both set the super tolerance.
    if (ParseRangeLine(Lines.front(), 's', super)) {
        HasSuperTolerance = true;
        SuperMin = super.min;
        SuperMax = super.max;
        Lines.erase(Lines.begin());
        return !Lines.empty();
    }
    return true;
}

bool TSupFilter::parseConditionLines() {
    Lines = splitSettingsLines(Settings);
    if (Lines.empty()) return false;
    // Only an "E|" line is taken off here; an "S|" line goes to addCondition like any other line.
    if (ParseOwnTolerance(Lines.front())) Lines.erase(Lines.begin());
    clearConditions();
    for (const auto& line : Lines) {
        if (!addCondition(line)) return unreadable(line);
    }
    return true;
}

}  // namespace cf::filters
