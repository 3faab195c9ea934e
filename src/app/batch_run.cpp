/*
 * Runs a batch of plan files over the bet lines. One factory loads each plan in turn, prepares its
 * filters and judges the first three characters of each line still kept. A per-line state records
 * whether the line is removed and how many plans hit it. After the last plan, lines hit fewer
 * times than the tolerance minimum are removed too. runBatchFiltering then writes the removed
 * lines and then the kept lines to the working files.
 */
#include "app/batch_run.h"

#include "app/filter_run.h"
#include "base/ext_ini_file.h"
#include "base/text_file.h"
#include "core/bets/bet_file.h"

namespace cf::app {

namespace {

constexpr std::string_view kPreparing = "正在进行批量过滤准备，请稍等 ...";
constexpr std::string_view kProcessing = "正在进行批量过滤处理，请稍等 ...\r\n>> ";
constexpr std::string_view kRefusedPlan = "过滤条件设置错误，过滤操作被取消！\r\n";
constexpr std::string_view kCancelled = "批量过滤操作被取消！";
constexpr std::string_view kFailedPlan = "过滤条件设置错误！过滤失败。\r\n";

// A plan without a "总容错" key keeps the total range of the plan before it.
void loadPlan(filters::TFilterFactory3D& factory, const std::filesystem::path& file) {
    // The range is saved before loading because LoadFromFile may replace it; it is put back only
    // when the plan's "总容错" key is empty or missing.
    const int min = factory.TotalMin;
    const int max = factory.TotalMax;
    factory.LoadFromFile(file);
    if (base::TExtIniFile(file).readString(filters::kToleranceSection, "总容错", "").empty()) {
        factory.TotalMin = min;
        factory.TotalMax = max;
    }
}

struct BatchLine {
    bool removed = false;
    int failures = 0;
};

// One plan over the lines not yet removed; false when cancelled.
bool applyPlan(const filters::TFilterFactory3D& factory, bool ticked, int planIndex, const bets::CodeList& lines,
               std::vector<BatchLine>& state, int batchMax, Progress& progress) {
    const int count = static_cast<int>(lines.size());
    for (int j = 0; j < count; ++j) {
        if (j % kBatchProgressStep == 0) {
            progress.setPosition(j + planIndex * count);
            progress.pump();
            if (progress.cancelled()) return false;
        }
        auto& line = state[j];
        if (line.removed) continue;
        const bool hit = factory.IsRemoved(std::string_view(lines[j]).substr(0, 3));
        if (hit) ++line.failures;
        // A hit adds a failure; the line is removed once failures pass the batch maximum, or at
        // once when an unticked plan hits it. With a maximum of 1, a second ticked hit removes the
        // line.
        line.removed = line.failures > batchMax || (hit && !ticked);
    }
    return true;
}

BatchRunResult judgeAll(const std::vector<analysis::TFltProjectSet>& plans, analysis::BatchTolerance tolerance,
                        const bets::CodeList& lines, BatchServices& services) {
    std::vector<BatchLine> state(lines.size());
    filters::TFilterFactory3D factory(services.programFolder);
    auto& progress = services.progress;
    // The maximum is lines times plans, matching the position formula in applyPlan.
    progress.setMaximum(static_cast<int>(lines.size() * plans.size()));
    for (size_t p = 0; p < plans.size(); ++p) {
        const std::string path = plans[p].FileName.string();
        progress.setText(std::string(kProcessing) + path);
        loadPlan(factory, plans[p].FileName);
        if (!factory.PrepareAll(services.context, services.ask)) {
            return {BatchOutcome::Refused, std::string(kRefusedPlan) + path, {}, {}};
        }
        if (!applyPlan(factory, plans[p].Checked, static_cast<int>(p), lines, state, tolerance.max, progress) ||
            progress.cancelled()) {
            return {BatchOutcome::Cancelled, std::string(kCancelled), {}, {}};
        }
    }
    BatchRunResult result{BatchOutcome::Filtered, {}, {}, {}};
    for (size_t j = 0; j < lines.size(); ++j) {
        // Lines marked removed go to the removed list, and so do lines with fewer failures than
        // the minimum. With the tolerance off the minimum is 0, so only marked lines go.
        const bool removed = state[j].removed || state[j].failures < tolerance.min;
        (removed ? result.removed : result.kept).push_back(lines[j]);
    }
    result.message = filterSummary(static_cast<int>(lines.size()), static_cast<int>(result.kept.size()));
    return result;
}

}  // namespace

BatchRunResult judgeBatch(const std::vector<analysis::TFltProjectSet>& plans, analysis::BatchTolerance tolerance,
                          const bets::CodeList& lines, BatchServices& services) {
    // An off tolerance becomes 0 and 0, so a single ticked hit already exceeds the maximum and
    // removes the line.
    tolerance = tolerance.on ? tolerance : analysis::BatchTolerance{};
    services.progress.setText(kPreparing);
    services.progress.setPosition(0);
    try {
        return judgeAll(plans, tolerance, lines, services);
    } catch (const std::exception& e) {
        // A plan file the factory cannot read, or a filter failing on a code.
        return {BatchOutcome::Failed, std::string(kFailedPlan) + e.what(), {}, {}};
    }
}

BatchRunResult runBatchFiltering(const std::vector<analysis::TFltProjectSet>& plans,
                                 analysis::BatchTolerance tolerance, const bets::WorkingFiles& files,
                                 BatchServices& services) {
    std::error_code ec;
    if (!std::filesystem::exists(files.current, ec)) return {BatchOutcome::Refused, std::string(kBatchNoBets), {}, {}};
    auto lines = base::readTextLines(files.current);
    // An unreadable file is refused with the same message as a missing one.
    BatchRunResult result = lines ? judgeBatch(plans, tolerance, *lines, services)
                                  : BatchRunResult{BatchOutcome::Refused, std::string(kBatchNoBets), {}, {}};
    services.progress.hide();
    if (result.outcome != BatchOutcome::Filtered) return result;
    // The removed lines first: if the bet set cannot be written, it stays as it was.
    auto written = bets::WriteBetList(files.removed, result.removed);
    if (written) written = bets::WriteBetList(files.current, result.kept);
    if (!written) return {BatchOutcome::Failed, written.message(), {}, {}};
    return result;
}

}  // namespace cf::app
