#pragma once
// What the main window's filter tabs hold and hand to a run, a validation or
// a save: the common filter frame, the 30 advanced rows ("高级A" rows 1-15,
// "高级B" rows 16-30), the plug-in rows and the total tolerance controls.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/common_filter_frame.h"
#include "core/filters/filter_factory.h"

namespace cf::app {

inline constexpr int kAdvancedRowCount = 30;

// The filter of each advanced row; the row number fixes the evaluation order.
const std::array<std::string_view, kAdvancedRowCount>& advancedRowNames();

struct FilterRow {
    std::string name;
    bool ticked = false;
    bool tolerance = false;
    std::string text;  // the settings text, or the path of its ".mod" file
    std::string library;  // a plug-in row's library (full path); empty for the built-in rows
};

struct FilterPanel {
    FilterPanel();

    CommonFilterFrame common;
    std::array<FilterRow, kAdvancedRowCount> rows;
    std::vector<FilterRow> plugins;
    bool totalOn() const { return common.totalTolerance(); }
    // "chkTotalErr": also decides which tolerance boxes of the common frame count.
    void setTotalOn(bool on) { common.setTotalTolerance(on); }
    std::string totalMin = "0";  // the boxes' texts ("0" to "60"); empty without a selection
    std::string totalMax = "4";

    // A row's tolerance box is usable while the row and the total tolerance
    // are both ticked.
    bool toleranceEnabled(const FilterRow& row) const { return row.ticked && totalOn(); }
    // "全选"/"容错" of a tab: every row of [first, last) follows the first.
    void toggleTicks(std::vector<FilterRow*> tabRows);
    void toggleTolerance(std::vector<FilterRow*> tabRows);
    // "全部选择"/"全部清除": every row of every tab.
    void tickAll(bool on);

    std::vector<FilterRow*> advancedTab(int first, int last);  // rows first..last, counting from 1
    std::vector<FilterRow*> pluginTab();
};

// Fills the factory from the panel: the common filter when its text is not
// empty, then every ticked advanced row and plug-in row in order.
void buildFilters(filters::TFilterFactory3D& factory, const FilterPanel& panel);

// The total tolerance range of the boxes, 0-0 when the total tolerance is
// off; throws FilterError when a box holds no number.
std::pair<int, int> totalRange(const FilterPanel& panel);

}  // namespace cf::app
