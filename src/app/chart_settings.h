#pragma once
// The trend chart's settings in section "SYSTEM": the draws charted on
// loading, the ball lines and the colours (red in the lowest byte).

#include <array>

#include "analysis/chart_catalogue.h"
#include "base/ext_ini_file.h"
#include "base/status.h"

namespace cf::app {

inline constexpr int kChartGroupColours = 10;

struct ChartSettings {
    int draws = 30;  // "CodeStatIssue"
    bool showLinkLine = true;
    analysis::ChartColour selectedRow = 0;
    analysis::ChartColour splitLine = 0;
    analysis::ChartColour linkLine = 0;
    std::array<analysis::ChartColour, kChartGroupColours> groups{};
};

// The chart's own defaults, where a key is missing. The platform colours
// (desktop, button shadow, tooltip, caption gradients) take the classic
// desktop's values.
ChartSettings defaultChartSettings();
// What "参数设置" shows where a key is missing: 50 draws and cream groups.
ChartSettings chartDialogDefaults();

// A colour key of section "SYSTEM".
analysis::ChartColour readColour(const base::TExtIniFile& ini, std::string_view key, analysis::ChartColour def);

ChartSettings readChartSettings(const base::TExtIniFile& ini, const ChartSettings& defaults = defaultChartSettings());
// Writes every key at once.
base::Status writeChartSettings(base::TExtIniFile& ini, const ChartSettings& settings);

}  // namespace cf::app
