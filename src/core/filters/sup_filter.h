#pragma once
// TSupFilter: the base of the condition-list filter kinds. It keeps the
// condition lines and offers the shared reading of the tolerance header.

#include <string>
#include <vector>

#include "core/filters/filter.h"

namespace cf::filters {

class TSupFilter : public TFilter {
public:
    using TFilter::TFilter;

    std::vector<std::string> Lines;

    int CountFailures(std::string_view) const override { return 0; }
    void DebugCheck(std::string_view, bool, TDebugResult&) const override {}
    bool ParseSettings(const FilterContext&) override { return true; }

    // Reads the "E|" and "S|" header lines off Lines (no "S|" line: no super
    // tolerance); false when the text or what is left of it is empty.
    bool ParseHeader();
    // True when `count` exceeds the own maximum, or, without an own
    // tolerance, when anything failed.
    bool OverOwnMax(int count) const { return HasOwnTolerance ? count > OwnMax : count > 0; }

protected:
    // The usual ParseSettings of a kind: split Settings into Lines, drop an
    // "E|" first line, then hand every remaining line to `addCondition`
    // (after `clearConditions`). False for no line or an unreadable one.
    bool parseConditionLines();
    virtual void clearConditions() {}
    virtual bool addCondition(std::string_view) { return true; }
};

}  // namespace cf::filters
