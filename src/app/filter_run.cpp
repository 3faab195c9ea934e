/*
 * Runs one filter pass over the bet set. runFiltering loads extra codes and builds the filters.
 * judgeAndStore then checks that bets and filters exist, saves an undo step, lets the filters ask
 * their questions, judges each code with judgeCodes and writes the removed and kept lists to their
 * files. After judgeAndStore, the progress is hidden, the extras merged back and the view
 * refreshed; the message is shown on failure or when showSummary is set.
 */
#include "app/filter_run.h"

#include "core/bets/bet_file.h"
#include "core/filters/settings_text.h"

namespace cf::app {

namespace {

constexpr std::string_view kNoBets = "对不起，请先进行投注操作！";
constexpr std::string_view kNoFilters = "对不起，请先设置过滤条件！";
constexpr std::string_view kInvalidCancelled = "过滤条件设置错误，过滤操作被取消！";
constexpr std::string_view kCancelled = "过滤操作被取消！";
constexpr std::string_view kRunFailed = "过滤条件设置错误！过滤失败。";
constexpr std::string_view kFiltering = "正在过滤...";
constexpr std::string_view kFiltered = "过滤完毕";
constexpr std::string_view kReady = "就绪";

// The status after a run that got as far as judging; a refused run never
// changed it.
std::string_view statusAfter(FilterRunOutcome outcome) {
    switch (outcome) {
        case FilterRunOutcome::Filtered: return kFiltered;
        case FilterRunOutcome::Cancelled: return kCancelled;
        // Failed, once judging has begun, leaves the status at ready.
        default: return kReady;
    }
}

// `judging` turns true once the questions are answered and the codes are judged.
FilterRunResult judgeAndStore(FilterRunEnvironment& env, const FilterPanel& panel, bool& judging) {
    auto& set = env.set;
    // Refused when the current bet file is gone, the set is empty or its first code is empty.
    if (!std::filesystem::exists(set.files().current) || set.empty() || set.codes().front().empty()) {
        return {FilterRunOutcome::Refused, std::string(kNoBets)};
    }
    if (env.factory.FilterCount() == 0) return {FilterRunOutcome::Refused, std::string(kNoFilters)};
    // The undo step is saved before any file changes. A failed save throws, and the run reports
    // kRunFailed.
    if (auto s = env.undo.Save(); !s) throw std::runtime_error(s.message());
    if (!env.factory.PrepareAll(env.context, [&](const std::string& q) { return env.dialogs.question(q); })) {
        return {FilterRunOutcome::Refused, std::string(kInvalidCancelled)};
    }
    // totalRange may throw before judging turns true, so a bad box reports kRunFailed and leaves
    // the status bar untouched.
    const auto [min, max] = totalRange(panel);
    judging = true;
    env.view.showStatus(kFiltering);
    env.progress.setText("正在进行过滤处理，请稍等 ...");
    auto judged = judgeCodes(env.factory, set.codes(), min, max, env.progress);
    if (!judged) return {FilterRunOutcome::Cancelled, std::string(kCancelled)};

    const int before = set.size();
    // The removed codes first: if the bet set cannot be written, it stays as it was.
    if (auto s = bets::WriteBetList(set.files().removed, judged->removed); !s) throw std::runtime_error(s.message());
    if (auto s = bets::WriteBetList(set.files().current, judged->kept); !s) throw std::runtime_error(s.message());
    // The set is replaced only after both files are written.
    set.setCodes(std::move(judged->kept));
    return {FilterRunOutcome::Filtered, filterSummary(before, set.size())};
}

}  // namespace

std::optional<FilterJudgement> judgeCodes(const filters::TFilterFactory3D& factory, const bets::CodeList& lines,
                                          int min, int max, Progress& progress) {
    FilterJudgement judged;
    progress.setMaximum(static_cast<int>(lines.size()));
    progress.setPosition(0);
    for (size_t j = 0; j < lines.size(); ++j) {
        // The position is updated, events are pumped and cancellation is checked every
        // kProgressStep codes: for 120 codes, at 0, 50 and 100.
        if (j % kProgressStep == 0) {
            progress.setPosition(static_cast<int>(j));
            progress.pump();
            if (progress.cancelled()) return std::nullopt;
        }
        // Only the first three characters are judged, but the whole line goes to kept or removed.
        std::string_view code = std::string_view(lines[j]).substr(0, 3);
        bool removed = filters::removedUnderTotal(factory.filters(), code, min, max);
        (removed ? judged.removed : judged.kept).push_back(lines[j]);
    }
    return judged;
}

std::string filterSummary(int before, int after) {
    std::string text = "过滤前为：" + std::to_string(before) + " 注。\r\n过滤后为：" + std::to_string(after) + " 注。";
    // An empty result gets the reminder to check the conditions instead of the prize reminder.
    if (after > 0) {
        text += "\r\n\r\n特别提醒：\r\n使用过滤功能后将不能保证您中奖,\r\n投注结果是否中奖将取决于你的过滤条件！";
    } else {
        text += "\r\n\r\n特别提醒：请检查您的过滤条件设置是否正确！\r\n原因分析：您可以使用过滤校验功能对过滤条件进行检验！";
    }
    return text;
}

FilterRunResult runFiltering(FilterRunEnvironment& env, const FilterPanel& panel) {
    env.set.LoadExtra(env.set.files().absKeep);
    try {
        buildFilters(env.factory, panel);
    } catch (const std::exception&) {
        // A build failure is shown whatever showSummary says, and returns before the progress,
        // extras and view are touched.
        env.dialogs.information(kBuildFailed);
        return {FilterRunOutcome::Failed, std::string(kBuildFailed)};
    }
    FilterRunResult result;
    bool judging = false;
    try {
        result = judgeAndStore(env, panel, judging);
    } catch (const std::exception&) {
        result = {FilterRunOutcome::Failed, std::string(kRunFailed)};
    }
    env.progress.hide();
    env.set.MergeExtra();
    env.view.showBetSet();
    // The status changes only if judging began; a refused run keeps the old status.
    if (judging) env.view.showStatus(statusAfter(result.outcome));
    if (result.outcome == FilterRunOutcome::Failed || env.showSummary) env.dialogs.information(result.message);
    return result;
}

}  // namespace cf::app
