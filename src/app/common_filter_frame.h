#pragma once
// The model of the common filter frame on the tab "常用过滤": 17 rows, one
// per indicator, each with its tick, a minimum and maximum chosen from the
// offered values, and a tolerance tick.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cf::app {

struct CommonRowSpec {
    std::string_view item;
    int minLow, minHigh;  // values offered by the minimum box
    int maxLow, maxHigh;  // values offered by the maximum box
    int defaultMin, defaultMax;
};

inline constexpr int kCommonRowCount = 17;
const std::array<CommonRowSpec, kCommonRowCount>& commonRowSpecs();

struct CommonRow {
    bool ticked = false;
    std::string min;  // the box's text; empty when nothing offered is selected
    std::string max;
    bool tolerance = false;
};

class CommonFilterFrame {
public:
    CommonFilterFrame();

    std::array<CommonRow, kCommonRowCount> rows;

    // The total tolerance state decides which tolerance ticks count.
    void setTotalTolerance(bool on) { totalOn_ = on; }
    bool totalTolerance() const { return totalOn_; }
    // A row's boxes are usable while it is ticked; its tolerance tick only
    // while the total tolerance is on as well.
    bool boxesEnabled(int row) const { return rows[static_cast<size_t>(row)].ticked; }
    bool toleranceEnabled(int row) const { return boxesEnabled(row) && totalOn_; }

    // item ":" min "-" max ";" per ticked row; empty when none is ticked.
    std::string settingsText() const;
    // item "|" per ticked row whose enabled tolerance tick is ticked.
    std::string toleranceRows() const;

    // Unticks every row, then ticks the rows the text names and selects
    // their values (a value not offered leaves the box empty).
    void loadSettings(std::string_view text);
    // Ticks the tolerance box of every row named in "a|b|"; others keep theirs.
    void applyToleranceRows(std::string_view text);
    // Lines item ":" min "~" max from the assistant select the values.
    void applyAssistantRanges(std::string_view text);
    void tickAll(bool on);
    // "全选" and "容错": toggle every row by the state of the first.
    void toggleTicks();
    void toggleTolerance();

private:
    int rowOf(std::string_view item) const;
    void select(int row, std::string_view min, std::string_view max);

    bool totalOn_ = false;
};

}  // namespace cf::app
