#pragma once
// The file commands of the bet set and the bet settings: "保存投注结果",
// "将投注结果发送到", "调出投注结果", "保存投注设置", "调出投注设置".

#include <filesystem>
#include <string>
#include <vector>

#include "app/bet_set_view.h"
#include "app/dialogs.h"
#include "app/file_chooser.h"
#include "core/bets/chip_in.h"

namespace cf::app {

struct BetFileContext {
    Dialogs& dialogs;
    FileChooser& chooser;
    bets::TChipIn& chip;
    std::filesystem::path userFolder;
    std::string gameName;
    BetSetView& view = BetSetView::none();
};

// The four trailer lines of a saved bet result.
std::vector<std::string> betResultTrailer(const bets::TChipIn& chip);

void saveBetResult(BetFileContext& ctx);
void sendBetResultTo(BetFileContext& ctx);
// True when the bet set was replaced (the list and counts need a refresh):
// by the file's codes, tagged lines and expanded compound bets. Other lines
// are skipped and counted in the message; a file of nothing else (or one
// that cannot be read) changes neither the set nor its working files.
bool loadBetResult(BetFileContext& ctx);
void saveBetSettings(BetFileContext& ctx);
// True when the settings were loaded (step ① shows them again).
bool loadBetSettings(BetFileContext& ctx);

}  // namespace cf::app
