/*
 * Reads and writes the trend chart's settings in section "SYSTEM", with two sets of defaults: the
 * chart's own and those of the settings dialog. readChartSettings takes each key from the file, or
 * else from the matching field of the given defaults. writeChartSettings saves every field in one
 * update, so the two use the same key names.
 */
#include "app/chart_settings.h"

#include <string>

#include "app/config_keys.h"

namespace cf::app {

namespace {

constexpr std::string_view kSection = config::kSystem;

// The classic desktop's system colours, red in the lowest byte.
constexpr analysis::ChartColour kDesktop = 0xA56E3A;
constexpr analysis::ChartColour kButtonShadow = 0x808080;
constexpr analysis::ChartColour kTooltip = 0xE1FFFF;
constexpr analysis::ChartColour kInactiveGradient = 0xC0C0C0;
constexpr analysis::ChartColour kActiveGradient = 0xF0CAA6;
constexpr analysis::ChartColour kCream = 15793151;

// Group keys are numbered from 1: index 0 is "GpColor1" and index 9 is "GpColor10".
std::string groupKey(int i) { return "GpColor" + std::to_string(i + 1); }

}  // namespace

analysis::ChartColour readColour(const base::TExtIniFile& ini, std::string_view key, analysis::ChartColour def) {
    // Colours pass through int in both directions because the file keeps them as integers.
    return static_cast<analysis::ChartColour>(ini.readInteger(kSection, key, static_cast<int>(def)));
}

ChartSettings defaultChartSettings() {
    // draws stays 30 and showLinkLine true, the struct's own defaults.
    ChartSettings s;
    s.selectedRow = kDesktop;
    s.splitLine = kButtonShadow;
    s.linkLine = analysis::kChartBlack;
    s.groups = {kTooltip, 65280,   65535,           15780518, kTooltip,
                12639424, kInactiveGradient, kActiveGradient, kTooltip, 10789024};
    return s;
}

ChartSettings chartDialogDefaults() {
    // Starts from the chart defaults, so the three line colours match them; only draws and the ten
    // group colours differ.
    ChartSettings s = defaultChartSettings();
    s.draws = 50;
    s.groups.fill(kCream);
    return s;
}

ChartSettings readChartSettings(const base::TExtIniFile& ini, const ChartSettings& defaults) {
    ChartSettings s;
    s.draws = ini.readInteger(kSection, "CodeStatIssue", defaults.draws);
    s.showLinkLine = ini.readBool(kSection, "ShowLinkLine", defaults.showLinkLine);
    s.selectedRow = readColour(ini, "SelLineColor", defaults.selectedRow);
    s.splitLine = readColour(ini, "SplitLineColor", defaults.splitLine);
    s.linkLine = readColour(ini, "LinkLineColor", defaults.linkLine);
    // Each missing group key takes the default at the same index.
    for (std::size_t i = 0; i < s.groups.size(); ++i)
        s.groups[i] = readColour(ini, groupKey(static_cast<int>(i)), defaults.groups[i]);
    return s;
}

base::Status writeChartSettings(base::TExtIniFile& ini, const ChartSettings& s) {
    // Every key is set on the edited copy, so all of them reach the file together and the returned
    // Status reports the save.
    return ini.update([&](base::TExtIniFile& edited) {
        edited.setInteger(kSection, "CodeStatIssue", s.draws);
        edited.setBool(kSection, "ShowLinkLine", s.showLinkLine);
        edited.setInteger(kSection, "SelLineColor", static_cast<int>(s.selectedRow));
        edited.setInteger(kSection, "SplitLineColor", static_cast<int>(s.splitLine));
        edited.setInteger(kSection, "LinkLineColor", static_cast<int>(s.linkLine));
        for (int i = 0; i < kChartGroupColours; ++i)
            edited.setInteger(kSection, groupKey(i), static_cast<int>(s.groups[static_cast<std::size_t>(i)]));
    });
}

}  // namespace cf::app
