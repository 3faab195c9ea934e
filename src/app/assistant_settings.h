#pragma once
// The filter assistants' settings in section "SYSTEM": the default range
// length and the trend line's width and colour with the chart background
// (colours with red in the lowest byte).

#include "analysis/chart_catalogue.h"
#include "base/ext_ini_file.h"
#include "base/status.h"

namespace cf::app {

struct AssistantSettings {
    int rangeLength = 50;                          // "StatIssue"
    int lineWidth = 1;                             // "LineWidth"
    analysis::ChartColour lineColour = 255;        // "LineColor"
    analysis::ChartColour background = 16777215;   // "BgColor"
    bool operator==(const AssistantSettings&) const = default;
};

// What the assistants use where a key is missing: a range of 50 issues.
AssistantSettings defaultAssistantSettings();
// What "参数设置" shows where a key is missing: 30 issues.
AssistantSettings assistantDialogDefaults();

AssistantSettings readAssistantSettings(const base::TExtIniFile& ini,
                                        const AssistantSettings& defaults = defaultAssistantSettings());
// Writes the four keys at once.
base::Status writeAssistantSettings(base::TExtIniFile& ini, const AssistantSettings& settings);

}  // namespace cf::app
