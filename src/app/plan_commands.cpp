#include "app/plan_commands.h"

#include "app/filter_settings_file.h"

#include <functional>

namespace cf::app {

namespace {

constexpr std::string_view kPlanFilter = "投注方案文件(*.3dp)|*.3dp";
constexpr std::string_view kFltFilter = "过滤设置文件(*.flt)|*.flt";

// Writes a file whole from what `fill` puts into it.
base::Status writeWhole(const std::filesystem::path& file, const std::function<void(base::TExtIniFile&)>& fill) {
    try {
        return base::TExtIniFile(file, base::TExtIniFile::Start::Empty).update(fill);
    } catch (const std::exception& e) {  // a filter that cannot be built
        return base::Status::failure(e.what());
    }
}

template <typename Read>
base::Status readExisting(const std::filesystem::path& file, Read read) {
    if (!std::filesystem::exists(file)) return base::Status::failure("文件不存在。");
    try {
        read(base::TExtIniFile(file));
    } catch (const std::exception& e) {
        return base::Status::failure(e.what());
    }
    return base::Status::success();
}

}  // namespace

void collectStepOne(bets::TChipIn& chip, const BetRequest& stepOne) {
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
    return readExisting(file, [&](const base::TExtIniFile& ini) {
        chip.readSettings(ini);
        readFilterSettings(factory, panel, ini);
    });
}

void savePlan(PlanContext& ctx, const BetRequest& stepOne) {
    collectStepOne(ctx.chip, stepOne);
    auto file = ctx.chooser.ChooseSaveFile(kPlanFilter, ctx.userFolder, "3dp",
                                           "(" + ctx.gameName + ")" + ctx.chip.issue + "投注方案");
    if (!file) return;
    if (writePlanFile(*file, ctx.chip, ctx.factory, ctx.panel)) {
        ctx.dialogs.information("保存投注方案成功！");
    } else {
        ctx.dialogs.information("保存投注方案失败，请检查设置条件是否正确！");
    }
}

bool loadPlan(PlanContext& ctx) {
    auto file = ctx.chooser.ChooseOpenFile(kPlanFilter, ctx.userFolder);
    if (!file) return false;
    if (!std::filesystem::exists(*file)) {
        ctx.dialogs.information("文件不存在。");
        return false;
    }
    if (!readPlanFile(*file, ctx.chip, ctx.factory, ctx.panel)) {
        ctx.dialogs.information("投注方案调出失败，请检查文件是否正确！");
        return false;
    }
    return true;
}

void saveFilterSettings(PlanContext& ctx, const std::string& selectedIssue) {
    auto file = ctx.chooser.ChooseSaveFile(kFltFilter, ctx.userFolder, "flt",
                                           "(" + ctx.gameName + ")" + selectedIssue + "过滤设置");
    if (!file) return;
    auto saved = writeWhole(*file, [&](base::TExtIniFile& ini) { writeFilterSettings(ctx.factory, ctx.panel, ini); });
    ctx.dialogs.information(saved ? "保存过滤设置成功。" : "保存过滤设置失败。");
}

bool loadFilterSettings(PlanContext& ctx) {
    auto file = ctx.chooser.ChooseOpenFile(kFltFilter, ctx.userFolder);
    if (!file) return false;
    auto loaded = readExisting(*file, [&](const base::TExtIniFile& ini) { readFilterSettings(ctx.factory, ctx.panel, ini); });
    ctx.dialogs.information(loaded ? "调出过滤设置成功。" : "调出过滤设置失败。");
    return loaded.ok();
}

}  // namespace cf::app
