#pragma once
// What an editing dialog reads besides the settings it edits: the selected
// issue with its reference result and history, the user's message boxes,
// the configuration (the file dialogs remember their type there), the
// program folder (help pages), the user folder (imports start there), and
// the draw database with the progress window (the media table) and the
// trend chart view and the filter assistants, which a dialog opened without
// them does without.

#include <filesystem>
#include <functional>

#include "app/dialogs.h"
#include "app/filter_dialogs/filter_assistants.h"
#include "app/progress.h"
#include "base/ext_ini_file.h"
#include "core/number/indicator_context.h"

namespace cf::data {
class Tdm3D;
}

namespace cf::app {

struct FilterDialogContext {
    const number::IndicatorContext& indicators;
    Dialogs& dialogs;
    base::TExtIniFile& config;
    std::filesystem::path programFolder;
    std::filesystem::path userFolder = {};
    data::Tdm3D* database = nullptr;
    Progress* progress = nullptr;
    // Opens the trend chart view on a chart; the chart buttons stay disabled without it.
    std::function<void(int chartId)> openChart = {};
    std::function<void(int)> openStatPage = {};  // opens the statistics window on a page kind
    FilterAssistants assistants = {};
};

}  // namespace cf::app
