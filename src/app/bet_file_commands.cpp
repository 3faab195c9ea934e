/*
 * Commands that move bet results and bet settings between TChipIn and files the user chooses.
 * Saving writes the result either tagged or with a trailer of issue, dates and count. Loading
 * checks the file size, reads the lines, and refuses a file whose lines are all unrecognised. It
 * then replaces the set's codes and copies them into the current and incoming working files.
 * Settings use TChipIn's own save and load, and every command reports through the dialogs.
 */
#include "app/bet_file_commands.h"

#include <variant>

#include "base/excerpt.h"
#include "base/text_file.h"
#include "core/bets/bet_file.h"

namespace cf::app {

namespace {

constexpr std::string_view kResultFilter = "文本文件(*.Txt)|*.Txt|时时彩投注结果(*.3dc)|*.3dc|所有文件(*.*)|*.*";
// Saving completes a name without extension with ".3d": the open dialog lists that too.
constexpr std::string_view kResultOpenFilter =
    "文本文件(*.Txt)|*.Txt|时时彩投注结果(*.3dc)|*.3dc|所有文件(*.*)|*.*|时时彩投注结果(*.3d)|*.3d";
constexpr std::string_view kSettingsFilter = "时时彩投注设置(*.ssc)|*.ssc";
constexpr std::string_view kResultSaved = "投注结果保存成功！";
constexpr std::string_view kResultSaveFailed = "对不起，投注结果保存失败！";
constexpr std::string_view kLoaded = "文件导入成功。";
constexpr std::string_view kLoadFailed = "文件导入失败。";

// A result saved under a name holding ".Txt" takes the tagged form.
base::Status saveResult(const bets::TChipIn& chip, const std::filesystem::path& file) {
    // The test is case-sensitive and looks anywhere in the path string, so "a.txt" takes the plain
    // form with trailer.
    if (file.string().find(".Txt") != std::string::npos) return chip.result().SaveTagged(file);
    return chip.result().Save(file, betResultTrailer(chip));
}

std::string skippedLines(const bets::BetLines& read) {
    return std::to_string(read.skipped) + " 行无法识别，第一处在第 " + std::to_string(read.firstSkippedNumber) +
           " 行：“" + base::excerpt(read.firstSkipped) + "”";
}

// The bets of the file, or the message saying why none are taken.
std::variant<bets::BetLines, std::string> readResultFile(const std::filesystem::path& file) {
    if (auto size = base::checkFileSize(file, base::kUserFileLimit); !size) {
        return std::string(kLoadFailed) + "\r\n" + size.message();
    }
    auto read = bets::readBetResultFile(file);
    if (!read) return std::string(kLoadFailed) + "\r\n文件“" + file.string() + "”无法读取。";
    // A file with no recognised bets and no skipped lines is accepted, and loading it empties the
    // set.
    if (read->bets.empty() && read->skipped > 0) {
        return std::string(kLoadFailed) + "\r\n文件中没有可识别的投注号码：" + skippedLines(*read);
    }
    return *read;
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
    // A cancelled or empty choice does nothing.
    if (!folder || folder->empty()) return;
    // Without a bet issue the name has no empty brackets.
    const std::string issue = ctx.chip.issue.empty() ? "" : "(" + ctx.chip.issue + ")";
    auto file = *folder / (ctx.gameName + issue + ".txt");
    if (ctx.chip.result().Save(file, betResultTrailer(ctx.chip))) {
        ctx.dialogs.information(std::string(kResultSaved) + "\r\n" + file.string());
    } else {
        ctx.dialogs.information(kResultSaveFailed);
    }
}

bool loadBetResult(BetFileContext& ctx) {
    auto file = ctx.chooser.ChooseOpenFile(kResultOpenFilter, ctx.userFolder);
    if (!file) return false;
    if (!std::filesystem::exists(*file)) {
        ctx.dialogs.information("选择的文件不存在。");
        return false;
    }
    auto read = readResultFile(*file);
    if (auto* refused = std::get_if<std::string>(&read)) {
        ctx.dialogs.information(*refused);
        return false;
    }
    const auto& taken = std::get<bets::BetLines>(read);
    auto& set = ctx.chip.result();
    // The set is replaced before the view is refreshed and the message is shown; the working files
    // are written afterwards.
    set.setCodes(taken.bets);
    std::string message(kLoaded);
    if (taken.skipped > 0) message += "\r\n已跳过 " + skippedLines(taken);
    ctx.view.showBetSet();
    ctx.dialogs.information(message);
    // Both working files receive the loaded set in plain form. Each failed write is reported as an
    // error, but the load still returns true.
    for (const auto& mirror : {set.files().current, set.files().incoming}) {
        if (auto s = set.SavePlain(mirror); !s) ctx.dialogs.error(s.message());
    }
    return true;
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
    if (auto loaded = ctx.chip.LoadSettings(*file); !loaded) {
        // The reason from LoadSettings follows the refusal text on a new line.
        ctx.dialogs.information("投注设置调出失败，请检查文件是否正确！\r\n" + loaded.message());
        return false;
    }
    return true;
}

}  // namespace cf::app
