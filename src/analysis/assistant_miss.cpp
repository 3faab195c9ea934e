/*
 * Finds, over a history range, the runs of consecutive draws that the one configured filter would
 * have removed, and lays them out as chart points or table rows. buildMissFilter has to run first:
 * it leaves the factory holding a single prepared filter. historyMissStats then re-prepares that
 * filter for every admitted record, using a copy of the caller's context whose selected issue and
 * reference result advance with the walk. Each run is stored with the index of the record that
 * closed it, which missRowCells uses to read the record after it.
 */
#include "analysis/assistant_miss.h"

#include <algorithm>

#include "core/filters/settings_text.h"
#include "core/number/history_walk.h"
#include "core/number/indicator.h"

namespace cf::analysis {

namespace {

// This is the question callback handed to PrepareAll; it answers false whatever the question text
// is.
bool refuse(const std::string&) { return false; }

// The newest drawn result before the record at `index`.
std::string resultBefore(std::span<const number::Draw> history, std::size_t index) {
    // history.first(index) limits the search to records before this one, so a record's own result
    // is never its reference.
    const number::Draw* before = number::latestDrawnBefore(history.first(index), history[index].issue);
    return before ? before->result : std::string();
}

// Whether the filter, prepared for the record's issue, keeps its result.
bool isHit(filters::TFilterFactory3D& factory, number::IndicatorContext& moving,
           const filters::FilterContext& filterContext, const number::Draw& draw) {
    if (draw.result.empty()) return false;
    moving.selectedIssue = draw.issue;
    // A failed preparation counts as a miss, so the current run keeps growing.
    if (!factory.PrepareAll(filterContext, refuse)) return false;
    // A hit needs every filter in the factory to return 0 for the result; any nonzero check is a
    // miss.
    return std::all_of(factory.filters().begin(), factory.filters().end(),
                       [&](const auto& filter) { return filter->Check(draw.result) == 0; });
}

void closeRun(MissStats& stats, std::size_t index, int miss) {
    stats.runs.push_back({index, miss});
    // current is overwritten by every closed run, so after the walk it holds the newest run's
    // miss.
    stats.minimum = std::min(stats.minimum, miss);
    stats.maximum = std::max(stats.maximum, miss);
    stats.current = miss;
}

}  // namespace

base::Status buildMissFilter(filters::TFilterFactory3D& factory, std::string_view filterName,
                             std::string_view settings, const number::IndicatorContext& context,
                             const std::filesystem::path& programFolder) {
    factory.ClearFilters();
    factory.CreateFilter(filterName);
    factory.SetFilterSettings(filterName, settings);
    const filters::FilterContext filterContext{context, programFolder};
    if (factory.PrepareAll(filterContext, refuse)) return base::Status::success();
    return base::Status::failure(std::string(kMissStatsFilterInvalid));
}

std::string ownToleranceText(const filters::TFilterFactory3D& factory) {
    const filters::TFilter* filter = factory.FilterAt(0);
    if (!filter || !filter->HasOwnTolerance) return std::string(kMissStatsNoTolerance);
    return "本级容错：" + std::to_string(filter->OwnMin) + "-" + std::to_string(filter->OwnMax);
}

std::vector<std::string> missConditionLines(std::string_view settings, bool ownTolerance) {
    std::vector<std::string> lines = filters::splitSettingsLines(settings);
    // With its own tolerance, the first settings line is the tolerance line, not a condition; an
    // empty list stays empty.
    if (ownTolerance && !lines.empty()) lines.erase(lines.begin());
    return lines;
}

MissStats historyMissStats(filters::TFilterFactory3D& factory, const MissInput& in, MissView view) {
    MissStats stats;
    number::IndicatorContext moving = in.context;
    // Clearing the reference makes the first admitted record look its reference up from the
    // history.
    moving.referenceResult.clear();
    const auto history = in.context.history;
    const filters::FilterContext filterContext{moving, in.programFolder};
    int miss = 0;
    for (std::size_t i = 0; i < history.size(); ++i) {
        const number::Draw& draw = history[i];
        if (!in.range.admits(draw.issue)) continue;
        ++stats.counted;
        // After an undrawn record the reference is looked up again.
        if (moving.referenceResult.empty()) moving.referenceResult = resultBefore(history, i);
        const bool hit = isHit(factory, moving, filterContext, draw);
        // Reaching the upper issue closes the run even without a hit, so the open miss is
        // reported. Miss, miss, hit gives one run of 2, closed at the hit's index.
        if (hit || draw.issue == in.range.upperText()) {
            // The last history record has no following record for the table's next-draw cells, so
            // its run is neither closed nor added.
            if (view == MissView::Table && i + 1 == history.size()) break;
            closeRun(stats, i, miss);
            miss = 0;
        } else {
            ++miss;
        }
        // Each admitted record becomes the next one's reference. An undrawn record leaves an empty
        // result here, which forces a fresh lookup at the next record.
        moving.referenceResult = draw.result;
    }
    return stats;
}

std::array<std::string, 6> missRowCells(std::span<const number::Draw> history, const MissStatsRun& run) {
    const auto orDash = [](const std::string& text) { return text.empty() ? std::string("-") : text; };
    const number::Draw& draw = history[run.index];
    // The record after the closing one is the next draw. Past the end of the history the next
    // result is empty, and its three cells show "-".
    const std::string next = run.index + 1 < history.size() ? history[run.index + 1].result : std::string();
    const auto value = [&next](std::string_view item) {
        return next.empty() ? std::string("-") : std::to_string(number::IndicatorValue(item, next));
    };
    return {draw.issue, orDash(draw.result), std::to_string(run.miss), orDash(next), value("和数值"), value("跨度值")};
}

AssistantTable missTableRows(std::span<const number::Draw> history, const MissStats& stats,
                             std::string_view filterName) {
    CellStyles styles;
    const std::string titles[] = {"期  号", "开奖号码", "遗漏值", "下期开奖", "下期和值", "下期跨度"};
    const std::string header = assistantHeaderRow(styles, titles);
    std::string rows = header;
    // Column 2, the miss value, is drawn in navy.
    for (const MissStatsRun& run : stats.runs) rows += assistantRow(styles, missRowCells(history, run), 2);
    rows += header;
    return {"(" + std::string(filterName) + ")遗漏统计", withStyleSheet(styles, rows)};
}

}  // namespace cf::analysis
