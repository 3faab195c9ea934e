/*
 * Keeps the main window's session: the working files, the bet chip, the undo list, the filter
 * factory and panel, and the day's issues. Each window command becomes a call on a context built
 * from these. start runs first: it reads the settings, restores the temporary plan when asked,
 * loads the history and selects the open issue. tick moves the selection on as closes pass, and
 * close writes the plan back to the temporary file that start reads.
 */
#include "app/main_session.h"

#include "app/config_keys.h"
#include "app/plugin_rows.h"
#include "app/user_folder.h"
#include "base/atomic_file.h"
#include "base/file_mask.h"
#include "core/bets/bet_generation.h"
#include "core/number/code.h"
#include "data/lot_func.h"

namespace cf::app {

// These initialisers rely on the header's declaration order: chip_ uses files_, and list_ uses
// chip_.result() and undo_, all declared before it.
MainSession::MainSession(SessionServices services, std::string gameName)
    : services_(services),
      gameName_(std::move(gameName)),
      files_(bets::WorkingFiles::in(services.folder)),
      chip_(files_, base::formatDate(services.clock.now())),
      undo_(files_),
      factory_(services.folder.root()),
      chooser_(services.dialogs, services.config),
      list_(services.dialogs, chip_.result(), undo_) {
    // Messages from loading the plugins are shown as information, not as errors.
    factory_.usePlugins(services.config, [&dialogs = services.dialogs](const std::string& m) { dialogs.information(m); });
    panel_.plugins = pluginRows(services.config, services.folder.root());
}

void MainSession::start() {
    // A missing keep file is no error here, because std::filesystem::remove then just returns
    // false.
    std::filesystem::remove(files_.absKeep);
    indicators_.gameId = readKey(services_.config, config::kCurLotteryId);
    // The settings are read before the stale temporaries are removed, because the user folder
    // comes from them.
    setProgramSettings(readProgramSettings(services_.config, services_.folder));
    base::removeStaleTemporaries(settings_.userFolder);
    // The temporary plan is reopened only when the settings ask for it and the file exists, and
    // the selectors are refreshed only when it opened.
    if (settings_.loadChip) {
        const auto temp = services_.folder.path(kTempPlanName);
        auto ctx = planContext();
        if (std::filesystem::exists(temp) && openPlanFile(ctx, temp)) afterSettingsLoaded();
    }
    loadHistory();
    issues_ = buildDayIssues(services_.clock.now());
    selectCurrentIssue();
}

void MainSession::setProgramSettings(const ProgramSettings& settings) {
    settings_ = settings;
    // The folder kept is whatever usableUserFolder makes of the given folder and the user's home,
    // not necessarily the given folder itself.
    settings_.userFolder = usableUserFolder(settings.userFolder, userHome());
}

void MainSession::loadHistory() {
    // A failed reload is reported, but the indicators still take whatever history and cache the
    // view then holds.
    if (auto s = services_.history.reload(); !s) services_.dialogs.error(s.message());
    indicators_.history = services_.history.history();
    indicators_.cache = services_.history.cache();
}

void MainSession::reloadHistory() {
    loadHistory();
    // The reference result is recomputed only when an issue is selected, and for the same stored
    // issue.
    if (selectedIndex_) setSelectedIssue(indicators_.selectedIssue);
}

std::string MainSession::issueBoxText() const {
    // The text is empty while no issue is selected.
    return selectedIndex_ ? data::T3DLotFunc::ConvertIssue(issues_[*selectedIndex_].text) : "";
}

void MainSession::setSelectedIssue(const std::string& stored) {
    indicators_.selectedIssue = stored;
    indicators_.referenceResult = services_.history.latestResultBefore(stored);
}

void MainSession::selectCurrentIssue() {
    auto open = firstOpenIssue(issues_, services_.clock.now());
    // After the day's last close, the selection and the countdown stay as they were.
    if (!open) return;
    selectedIndex_ = open;
    // Only this path moves the countdown's close; pickIssue leaves it, so the countdown keeps
    // counting to the current draw.
    countdownClose_ = issues_[*open].close;
    setSelectedIssue(data::T3DLotFunc::StoredIssue(issues_[*open].text));
}

void MainSession::pickIssue(size_t index) {
    // Indexes out of range are ignored.
    if (index >= issues_.size()) return;
    selectedIndex_ = index;
    setSelectedIssue(data::T3DLotFunc::StoredIssue(issues_[index].text));
}

std::string MainSession::tick() {
    // There is no countdown until an issue has been selected, for example after a start later than
    // the day's last close.
    if (!countdownClose_) return "";
    const auto now = services_.clock.now();
    // Once the close passes, the next open issue is selected and the countdown moves to it. After
    // the last close the old close remains, and the text stays at "00:00".
    if (now > *countdownClose_) selectCurrentIssue();
    return countdownText(*countdownClose_, now);
}

std::string MainSession::dataPaneText() const {
    std::string latest = services_.history.latestIssue();
    if (latest.empty()) return std::string(kNoDrawsYet);
    return "开奖数据已经更新到：" + data::T3DLotFunc::ConvertIssue(latest) + "期";
}

BetRequest MainSession::stepOne() const {
    return {issueBoxText(), selections, chip_.playType, chip_.boxSubtype};
}

bool MainSession::bet() {
    if (!runBet(chip_, stepOne(), services_.dialogs)) return false;
    view_->showBetSet();
    if (settings_.chipInfo) services_.dialogs.information(betSummary(chip_));
    return true;
}

FilterRunResult MainSession::filter() {
    // The countdown may select the next issue while the run shows its
    // questions and progress; the run keeps the issue it started for.
    const number::IndicatorContext atStart = indicators_;
    const filters::FilterContext context{atStart, programFolder()};
    FilterRunEnvironment env{services_.dialogs, services_.progress, chip_.result(), undo_,
                             factory_,          context,            settings_.autoShowFilter, *view_};
    return runFiltering(env, panel_);
}

filters::TFilterFactory3D& MainSession::validationFilters() {
    // The filters are rebuilt from the panel on each call, into the same factory that the
    // filtering run uses.
    buildFilters(factory_, panel_);
    return factory_;
}

bets::CodeList MainSession::betSettingsCodes() const {
    auto generated = bets::generateCodes(selections, chip_.playType, chip_.boxSubtype);
    if (auto* codes = std::get_if<bets::CodeList>(&generated)) return std::move(*codes);
    // Any result of generateCodes other than a code list falls back to every code.
    return number::allCodes();
}

PlanContext MainSession::planContext() {
    return {services_.dialogs, chooser_, chip_, factory_, panel_, settings_.userFolder, gameName_};
}

BetFileContext MainSession::betFileContext() {
    return {services_.dialogs, chooser_, chip_, settings_.userFolder, gameName_, *view_};
}

void MainSession::afterSettingsLoaded() {
    // The selectors are refreshed from the chip after anything that loads settings into it.
    selections = chip_.selections();
}

void MainSession::saveBetResult() {
    auto ctx = betFileContext();
    app::saveBetResult(ctx);
}

void MainSession::sendBetResultTo() {
    auto ctx = betFileContext();
    app::sendBetResultTo(ctx);
}

bool MainSession::loadBetResult() {
    auto ctx = betFileContext();
    return app::loadBetResult(ctx);
}

void MainSession::saveBetSettings() {
    auto ctx = betFileContext();
    app::saveBetSettings(ctx);
}

bool MainSession::loadBetSettings() {
    auto ctx = betFileContext();
    if (!app::loadBetSettings(ctx)) return false;
    afterSettingsLoaded();
    return true;
}

void MainSession::savePlan() {
    auto ctx = planContext();
    app::savePlan(ctx, stepOne());
}

bool MainSession::loadPlan() {
    auto ctx = planContext();
    if (!app::loadPlan(ctx)) return false;
    afterSettingsLoaded();
    // Picking the same index again recomputes the stored issue and its reference result after the
    // plan has loaded.
    if (selectedIndex_) pickIssue(*selectedIndex_);
    return true;
}

void MainSession::saveFilterSettings() {
    auto ctx = planContext();
    // The filter settings are saved together with the selected issue's stored text.
    app::saveFilterSettings(ctx, indicators_.selectedIssue);
}

bool MainSession::loadFilterSettings() {
    auto ctx = planContext();
    return app::loadFilterSettings(ctx);
}

bool MainSession::clearAll() {
    if (!services_.dialogs.question("你真的要清除当前的所有投注设置吗?")) return false;
    chip_.Reset();
    // The selections are cleared together with the chip, so the selectors match the reset
    // settings.
    selections = {};
    return true;
}

bool MainSession::confirmClose() {
    if (!services_.dialogs.question(kCloseQuestion)) return false;
    close();
    return true;
}

void MainSession::close() {
    // The files are deleted before the plan is written to kTempPlanName, whose name also starts
    // with "~".
    base::deleteFilesByMask(services_.folder.root(), "~*.*");
    // Each failure is shown, and the remaining steps still run.
    if (auto s = writeKey(services_.config, config::kCurLotteryId, indicators_.gameId); !s) {
        services_.dialogs.error(s.message());
    }
    // The selectors' current state goes into the chip before the write, so the stored plan matches
    // what the window shows.
    collectStepOne(chip_, stepOne());
    if (auto s = writePlanFile(services_.folder.path(kTempPlanName), chip_, factory_, panel_); !s) {
        services_.dialogs.error(s.message());
    }
}

}  // namespace cf::app
