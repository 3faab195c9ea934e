/*
 * Saves and loads plan and filter settings files as INI text. Writing starts from an empty file
 * filled in one update. Reading first checks existence, size and the required sections, and only
 * then lets the reader change TChipIn, the filter factory and the panel. The main-window commands
 * wrap these with the file chooser and dialogs, and after a successful load they warn once about
 * conditions the loaded filters cannot read.
 */
#include "app/plan_commands.h"

#include "app/filter_settings_file.h"

#include <functional>

#include "base/excerpt.h"
#include "base/ini_sections.h"
#include "base/text_file.h"

namespace cf::app {

namespace {

constexpr std::string_view kPlanFilter = "投注方案文件(*.3dp)|*.3dp";
constexpr std::string_view kFltFilter = "过滤设置文件(*.flt)|*.flt";
constexpr std::string_view kPlanLoadFailed = "投注方案调出失败，请检查文件是否正确！";
constexpr std::string_view kFltLoadFailed = "调出过滤设置失败。";

// The bet settings sections and the filter sections.
const std::vector<base::SectionRule>& planSections() {
    // Built once on first call: the bet sections followed by the filter file sections, the set
    // readPlanFile requires.
    static const std::vector<base::SectionRule> rules = [] {
        auto all = bets::TChipIn::settingsSections();
        all.insert(all.end(), filters::filterFileSections().begin(), filters::filterFileSections().end());
        return all;
    }();
    return rules;
}

// Writes a file whole from what `fill` puts into it.
base::Status writeWhole(const std::filesystem::path& file, const std::function<void(base::TExtIniFile&)>& fill) {
    try {
        // The file starts empty, so the result holds only what `fill` writes.
        return base::TExtIniFile(file, base::TExtIniFile::Start::Empty).update(fill);
    } catch (const std::exception& e) {  // a filter that cannot be built
        return base::Status::failure(e.what());
    }
}

// Reads a file holding the sections of its kind; one that lacks any is
// refused before `read` changes anything.
template <typename Read>
base::Status readExisting(const std::filesystem::path& file, const std::vector<base::SectionRule>& sections,
                          Read read) {
    // Checked first so a missing file gets its own short message instead of an exception's text.
    if (!std::filesystem::exists(file)) return base::Status::failure("文件不存在。");
    try {
        if (auto size = base::checkFileSize(file, base::kUserFileLimit); !size) return size;
        const base::TExtIniFile ini(file);
        // Each check returns its own failing status, whose message the caller appends through
        // withReason.
        if (auto usable = base::requireSections(ini, sections); !usable) return usable;
        // Reached only when every check passed, so a refused file leaves the chip, factory and
        // panel as they were.
        read(ini);
    } catch (const std::exception& e) {
        return base::Status::failure(e.what());
    }
    return base::Status::success();
}

std::string withReason(std::string_view message, const base::Status& failure) {
    // The reason goes on its own line below the command's message.
    return std::string(message) + "\r\n" + failure.message();
}

// One warning naming every condition the loaded filters cannot read; a run
// asks about each such filter again.
void reportUnreadableConditions(Dialogs& dialogs, const filters::TFilterFactory3D& factory) {
    const auto unreadable = factory.unreadableConditions();
    if (unreadable.empty()) return;
    std::string text = "以下过滤条件无法识别，请检查：";
    // Each entry names its filter and an excerpt, limited by 60, of the line that was not
    // understood.
    for (const auto& condition : unreadable) text += "\r\n" + condition.filter + "：" + base::excerpt(condition.line, 60);
    dialogs.warning(text);
}

}  // namespace

void collectStepOne(bets::TChipIn& chip, const BetRequest& stepOne) {
    // The issue is stored without its dash; it also forms the suggested file name in savePlan.
    chip.issue = issueWithoutDash(stepOne.issueText);
    chip.setSelections(stepOne.selections);
    chip.playType = stepOne.playType;
    chip.boxSubtype = stepOne.boxSubtype;
}

base::Status writePlanFile(const std::filesystem::path& file, const bets::TChipIn& chip,
                           filters::TFilterFactory3D& factory, const FilterPanel& panel) {
    return writeWhole(file, [&](base::TExtIniFile& ini) {
        chip.writeSettings(ini);
        writeFilterSettings(factory, panel, ini);
    });
}

base::Status readPlanFile(const std::filesystem::path& file, bets::TChipIn& chip, filters::TFilterFactory3D& factory,
                          FilterPanel& panel) {
    return readExisting(file, planSections(), [&](const base::TExtIniFile& ini) {
        chip.readSettings(ini);
        readFilterSettings(factory, panel, ini);
    });
}

void savePlan(PlanContext& ctx, const BetRequest& stepOne) {
    collectStepOne(ctx.chip, stepOne);
    // The suggested name is the game name in parentheses, then the issue, then 投注方案.
    auto file = ctx.chooser.ChooseSaveFile(kPlanFilter, ctx.userFolder, "3dp",
                                           "(" + ctx.gameName + ")" + ctx.chip.issue + "投注方案");
    if (!file) return;
    // The status converts to true on success; a failure's own message is not shown here.
    if (writePlanFile(*file, ctx.chip, ctx.factory, ctx.panel)) {
        ctx.dialogs.information("保存投注方案成功！");
    } else {
        ctx.dialogs.information("保存投注方案失败，请检查设置条件是否正确！");
    }
}

bool loadPlan(PlanContext& ctx) {
    auto file = ctx.chooser.ChooseOpenFile(kPlanFilter, ctx.userFolder);
    if (!file) return false;
    // Checked here too so the user sees the plain message rather than kPlanLoadFailed with a
    // reason.
    if (!std::filesystem::exists(*file)) {
        ctx.dialogs.information("文件不存在。");
        return false;
    }
    return openPlanFile(ctx, *file);
}

bool openPlanFile(PlanContext& ctx, const std::filesystem::path& file) {
    if (auto read = readPlanFile(file, ctx.chip, ctx.factory, ctx.panel); !read) {
        ctx.dialogs.information(withReason(kPlanLoadFailed, read));
        return false;
    }
    // Only after a successful read, so the warning describes the filters just loaded.
    reportUnreadableConditions(ctx.dialogs, ctx.factory);
    return true;
}

void saveFilterSettings(PlanContext& ctx, const std::string& selectedIssue) {
    auto file = ctx.chooser.ChooseSaveFile(kFltFilter, ctx.userFolder, "flt",
                                           "(" + ctx.gameName + ")" + selectedIssue + "过滤设置");
    if (!file) return;
    // Only the filter settings are written, without the bet sections.
    auto saved = writeWhole(*file, [&](base::TExtIniFile& ini) { writeFilterSettings(ctx.factory, ctx.panel, ini); });
    ctx.dialogs.information(saved ? "保存过滤设置成功。" : "保存过滤设置失败。");
}

bool loadFilterSettings(PlanContext& ctx) {
    auto file = ctx.chooser.ChooseOpenFile(kFltFilter, ctx.userFolder);
    if (!file) return false;
    auto loaded = readExisting(*file, filters::filterFileSections(),
                               [&](const base::TExtIniFile& ini) { readFilterSettings(ctx.factory, ctx.panel, ini); });
    if (!loaded) {
        ctx.dialogs.information(withReason(kFltLoadFailed, loaded));
        return false;
    }
    ctx.dialogs.information("调出过滤设置成功。");
    reportUnreadableConditions(ctx.dialogs, ctx.factory);
    return true;
}

}  // namespace cf::app
