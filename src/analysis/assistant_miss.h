#pragma once
// The history miss statistics: runs of draws in which the whole filter, with
// its own tolerance, would have removed the drawn result. The filter is
// prepared per record with the record as the selected issue, in a context of
// its own: the caller's context is never changed.

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/assistant_range.h"
#include "analysis/assistant_table.h"
#include "base/status.h"
#include "core/filters/filter_factory.h"
#include "core/number/indicator_context.h"

namespace cf::analysis {

inline constexpr std::string_view kMissStatsFilterInvalid = "过滤条件设置错误，请重新输入过滤条件！";
inline constexpr std::string_view kMissStatsNoTolerance = "未设置本级容错";

// Rebuilds the factory with the one filter and prepares it under `context`;
// fails with kMissStatsFilterInvalid.
base::Status buildMissFilter(filters::TFilterFactory3D& factory, std::string_view filterName,
                             std::string_view settings, const number::IndicatorContext& context,
                             const std::filesystem::path& programFolder);

// "本级容错：min-max" of the built filter, or kMissStatsNoTolerance.
std::string ownToleranceText(const filters::TFilterFactory3D& factory);

// The condition list: one line per condition, without the tolerance line
// when the filter has its own tolerance.
std::vector<std::string> missConditionLines(std::string_view settings, bool ownTolerance);

struct MissStatsRun {
    std::size_t index = 0;  // the history record that closed the run
    int miss = 0;
};

struct MissStats {
    std::vector<MissStatsRun> runs;  // oldest first: the chart's points or the table's rows
    int counted = 0;            // 统计期数
    int minimum = 200;
    int maximum = -100;
    int current = 0;            // 当前遗漏: the last run
};

// The table needs the record after each closing one: it stops at the last
// record of the history without a row for it. The chart closes every run.
enum class MissView { Chart, Table };

struct MissInput {
    // The history and game; its issue and reference are not read.
    const number::IndicatorContext& context;
    const AssistantRange& range;
    std::filesystem::path programFolder;
};

// Walks the range once with the factory's built filter, re-preparing it per
// record. A record whose preparation fails is not a hit.
MissStats historyMissStats(filters::TFilterFactory3D& factory, const MissInput& in, MissView view);

// A run's cells: issue, result, miss, and the next record's result, 和数值 and
// 跨度值; "-" for what is not drawn yet.
std::array<std::string, 6> missRowCells(std::span<const number::Draw> history, const MissStatsRun& run);

// Caption "(name)遗漏统计" and the rows: header, one row per run, header.
AssistantTable missTableRows(std::span<const number::Draw> history, const MissStats& stats,
                             std::string_view filterName);

}  // namespace cf::analysis
