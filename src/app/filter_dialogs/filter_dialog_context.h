#pragma once
// What an editing dialog reads besides the settings it edits: the selected
// issue with its reference result and history, the user's message boxes,
// the configuration (the file dialogs remember their type there) and the
// program folder (help pages).

#include <filesystem>

#include "app/dialogs.h"
#include "base/ext_ini_file.h"
#include "core/number/indicator_context.h"

namespace cf::app {

struct FilterDialogContext {
    const number::IndicatorContext& indicators;
    Dialogs& dialogs;
    base::TExtIniFile& config;
    std::filesystem::path programFolder;
};

}  // namespace cf::app
