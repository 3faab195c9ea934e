#pragma once
// The whole plan (投注方案: the bet settings with every filter condition and
// the total tolerance) and the filter settings alone, saved and loaded from
// the main window: "保存投注方案", "调出投注方案", "保存过滤设置",
// "调出过滤设置", and the automatic plan "~Temp.3dp".

#include <filesystem>
#include <string>

#include "app/bet_command.h"
#include "app/dialogs.h"
#include "app/file_chooser.h"
#include "app/filter_panel.h"
#include "base/status.h"
#include "core/bets/chip_in.h"
#include "core/filters/filter_factory.h"

namespace cf::app {

struct PlanContext {
    Dialogs& dialogs;
    FileChooser& chooser;
    bets::TChipIn& chip;
    filters::TFilterFactory3D& factory;
    FilterPanel& panel;
    std::filesystem::path userFolder;
    std::string gameName;
};

// Step ①'s current state into TChipIn: the issue without "-", the
// selections, the play type and the box subtype.
void collectStepOne(bets::TChipIn& chip, const BetRequest& stepOne);

// Writes the plan file whole: bet settings, "过滤", "容错".
base::Status writePlanFile(const std::filesystem::path& file, const bets::TChipIn& chip,
                           filters::TFilterFactory3D& factory, const FilterPanel& panel);
// Reads a plan file into TChipIn and the panel. Fails, changing nothing,
// for a missing or unreadable file or one without the sections of a plan
// (the bet settings sections and "过滤" or "容错"); the message says which.
base::Status readPlanFile(const std::filesystem::path& file, bets::TChipIn& chip, filters::TFilterFactory3D& factory,
                          FilterPanel& panel);

void savePlan(PlanContext& ctx, const BetRequest& stepOne);
// True when a plan was loaded: step ① shows the settings again and the
// selected issue is taken from the issue box again.
bool loadPlan(PlanContext& ctx);
// Reads a plan file as "调出投注方案" does once the file is chosen (also the
// automatic plan at start): a file that cannot be used is refused with the
// reason, conditions the filters cannot read are named in one warning.
bool openPlanFile(PlanContext& ctx, const std::filesystem::path& file);

// "保存过滤设置" and "调出过滤设置" (true when the panel changed).
void saveFilterSettings(PlanContext& ctx, const std::string& selectedIssue);
bool loadFilterSettings(PlanContext& ctx);

}  // namespace cf::app
