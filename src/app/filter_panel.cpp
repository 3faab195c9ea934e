/*
 * Holds the filter tabs' state and turns it into filters. The constructor names each advanced row
 * from advancedRowNames by index. The tab helpers hand out pointers into rows and plugins for the
 * group toggles, and a resize of plugins invalidates those pointers. buildFilters clears the
 * factory, then adds the common filter and one filter per ticked row.
 */
#include "app/filter_panel.h"

#include "core/filters/comm_filter.h"
#include "core/filters/settings_text.h"

namespace cf::app {

const std::array<std::string_view, kAdvancedRowCount>& advancedRowNames() {
    static const std::array<std::string_view, kAdvancedRowCount> names = {
        "单值排除", "数据类型", "加胆过滤", "个数过滤", "特征过滤", "交集滤除", "邻期组合", "3D变换",
        "匹配过滤", "超级对比", "历史个数", "历史开奖", "号码生克", "交集保留", "常用指标", "二码过滤",
        "差值组合", "超级媒体", "合值组合", "平均命中", "振幅过滤", "奇偶过滤", "大小过滤", "012路过滤",
        "相对大小", "号码遗传", "遗漏总值", "比例过滤", "余数过滤", "超级分布"};
    return names;
}

FilterPanel::FilterPanel() {
    for (size_t i = 0; i < rows.size(); ++i) rows[i].name = advancedRowNames()[i];
}

void FilterPanel::toggleTicks(std::vector<FilterRow*> tabRows) {
    if (tabRows.empty()) return;
    // Every row takes the opposite of the first row's state. A mixed tab whose first row is ticked
    // therefore ends up fully unticked.
    const bool on = !tabRows.front()->ticked;
    for (auto* row : tabRows) row->ticked = on;
}

void FilterPanel::toggleTolerance(std::vector<FilterRow*> tabRows) {
    if (tabRows.empty()) return;
    const bool on = !tabRows.front()->tolerance;
    for (auto* row : tabRows) row->tolerance = on;
}

void FilterPanel::tickAll(bool on) {
    common.tickAll(on);
    for (auto& row : rows) row.ticked = on;
    for (auto& row : plugins) row.ticked = on;
}

std::vector<FilterRow*> FilterPanel::advancedTab(int first, int last) {
    std::vector<FilterRow*> tab;
    // Rows count from 1, so advancedTab(16, 30) gives rows[15] to rows[29]; first and last must
    // lie within 1..30.
    for (int n = first; n <= last; ++n) tab.push_back(&rows[static_cast<size_t>(n - 1)]);
    return tab;
}

std::vector<FilterRow*> FilterPanel::pluginTab() {
    std::vector<FilterRow*> tab;
    for (auto& row : plugins) tab.push_back(&row);
    return tab;
}

void buildFilters(filters::TFilterFactory3D& factory, const FilterPanel& panel) {
    factory.ClearFilters();
    if (std::string text = panel.common.settingsText(); !text.empty()) {
        auto& common = static_cast<filters::TCommFilter&>(factory.CreateFilter(filters::kCommonFilterName));
        common.Settings = text;
        // The common frame supplies its own tolerance rows alongside its settings text.
        common.ToleranceRows = panel.common.toleranceRows();
    }
    auto addRow = [&](const FilterRow& row) {
        if (!row.ticked) return;
        auto& filter = factory.CreateFilter(row.name);
        // The row text may be a settings text or the path of a ".mod" file; the factory turns
        // either into settings.
        filter.Settings = factory.ResolveSettingsText(row.text);
        // A row's tolerance box counts only while the total tolerance is on, matching
        // toleranceEnabled.
        filter.InTotalTolerance = row.tolerance && panel.totalOn();
    };
    for (const auto& row : panel.rows) addRow(row);
    for (const auto& row : panel.plugins) addRow(row);
}

std::pair<int, int> totalRange(const FilterPanel& panel) {
    // With the total off the boxes are never read, so empty boxes raise no error.
    if (!panel.totalOn()) return {0, 0};
    auto value = [](const std::string& text) {
        auto number = filters::parseInteger(text);
        // An empty box, as left without a selection, also throws here.
        if (!number) throw filters::FilterError("总容错范围设置错误");
        return *number;
    };
    return {value(panel.totalMin), value(panel.totalMax)};
}

}  // namespace cf::app
