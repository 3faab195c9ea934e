#include "app/bet_file_commands.h"

namespace cf::app {

namespace {

constexpr std::string_view kResultFilter = "文本文件(*.Txt)|*.Txt|时时彩投注结果(*.3dc)|*.3dc|所有文件(*.*)|*.*";
constexpr std::string_view kSettingsFilter = "时时彩投注设置(*.ssc)|*.ssc";
constexpr std::string_view kResultSaved = "投注结果保存成功！";
constexpr std::string_view kResultSaveFailed = "对不起，投注结果保存失败！";

// A result saved under a name holding ".Txt" takes the tagged form.
base::Status saveResult(const bets::TChipIn& chip, const std::filesystem::path& file) {
    if (file.string().find(".Txt") != std::string::npos) return chip.result().SaveTagged(file);
    return chip.result().Save(file, betResultTrailer(chip));
}

}  // namespace

std::vector<std::string> betResultTrailer(const bets::TChipIn& chip) {
    return {"投注期号:" + chip.issue, "开奖日期:" + chip.drawDate, "投注日期:" + chip.betDate,
            "投注数量:" + std::to_string(chip.Count())};
}

void saveBetResult(BetFileContext& ctx) {
    auto file = ctx.chooser.ChooseSaveFile(kResultFilter, ctx.userFolder, "3d",
                                           "(" + ctx.gameName + ")" + ctx.chip.issue + "投注结果");
    if (!file) return;
    if (saveResult(ctx.chip, *file)) {
        ctx.dialogs.information(kResultSaved);
    } else {
        ctx.dialogs.warning(kResultSaveFailed);
    }
}

void sendBetResultTo(BetFileContext& ctx) {
    if (ctx.chip.result().empty()) {
        ctx.dialogs.information("请先进行投注操作。");
        return;
    }
    auto folder = ctx.dialogs.chooseFolder("请选择目录", ctx.userFolder);
    if (!folder || folder->empty()) return;
    auto file = *folder / (ctx.gameName + "(" + ctx.chip.issue + ").txt");
    if (ctx.chip.result().Save(file, betResultTrailer(ctx.chip))) {
        ctx.dialogs.information(std::string(kResultSaved) + "\r\n" + file.string());
    } else {
        ctx.dialogs.information(kResultSaveFailed);
    }
}

bool loadBetResult(BetFileContext& ctx) {
    auto file = ctx.chooser.ChooseOpenFile(kResultFilter, ctx.userFolder);
    if (!file) return false;
    if (!std::filesystem::exists(*file)) {
        ctx.dialogs.information("选择的文件不存在。");
        return false;
    }
    auto& set = ctx.chip.result();
    bool loaded = set.Load(*file);
    ctx.view.showBetSet();
    ctx.dialogs.information(loaded ? "文件导入成功。" : "文件导入失败。");
    for (const auto& mirror : {set.files().current, set.files().incoming}) {
        if (auto s = set.SavePlain(mirror); !s) ctx.dialogs.error(s.message());
    }
    return loaded;
}

void saveBetSettings(BetFileContext& ctx) {
    auto file = ctx.chooser.ChooseSaveFile(kSettingsFilter, ctx.userFolder, "ssc", ctx.chip.issue + "投注设置");
    if (!file) return;
    if (ctx.chip.SaveSettings(*file)) {
        ctx.dialogs.information("保存投注设置成功！");
    } else {
        ctx.dialogs.information("保存投注设置失败，请检查设置条件是否正确！");
    }
}

bool loadBetSettings(BetFileContext& ctx) {
    auto file = ctx.chooser.ChooseOpenFile(kSettingsFilter, ctx.userFolder);
    if (!file) return false;
    if (!std::filesystem::exists(*file)) {
        ctx.dialogs.information("文件不存在。");
        return false;
    }
    if (!ctx.chip.LoadSettings(*file)) {
        ctx.dialogs.information("投注设置调出失败，请检查文件是否正确！");
        return false;
    }
    return true;
}

}  // namespace cf::app
