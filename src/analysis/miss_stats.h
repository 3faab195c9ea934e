#pragma once
// The miss statistics (遗漏): for every value of an item, how often it came
// out in the range against its theoretical frequency, and how long it missed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/stats_range.h"
#include "base/status.h"

namespace cf::analysis {

inline constexpr std::string_view kStatsNoItem = "请选择查询项目！";
inline constexpr std::string_view kMissFilterInvalid = "查询条件中有非法字符，请重新输入！";
inline constexpr std::string_view kMissNoRows = "对不起！没有满足条件的数据，请检查条件设置是否正确。";
inline constexpr std::string_view kMissNote = "注：理论偏差是指本期遗漏与理论遗漏之差；平均偏差是指本期遗漏与平均遗漏之差";
inline constexpr std::string_view kNoValue = "-";
inline constexpr int kMissColumnCount = 14;

// One value of the item.
struct TMissQuery {
    std::string Value;
    int TheoryCount = 0;  // codes of the 1000 that have the value
    int HitCount = 0;     // draws of the range (the last excepted) that had it
    int TotalMiss = 0;    // sum of the completed miss runs
    int CurMiss = 0;      // the running miss
    int LastMiss = 0;     // the miss run that ended at the latest hit
    int MaxMiss = 0;      // the longest miss run
    bool operator==(const TMissQuery&) const = default;
};

struct MissCounts {
    std::vector<TMissQuery> values;  // IndicatorValueList order
    int drawCount = 0;               // D: draws of the range, the last included
};

// One walk over the range for all values of the item.
MissCounts countMisses(const StatsScope& scope, std::string_view item);

// The computed columns of one value, each rounded (roundStat).
struct MissFigures {
    double hitPercent = 0;      // 出现概率%
    double theoryPercent = 0;   // 理论概率%
    double percentDeviation = 0;  // 概率偏差%
    double theoryMiss = 0;      // 理论遗漏
    double theoryDeviation = 0;   // 理论偏差
    double averageMiss = 0;     // 平均遗漏
    double averageDeviation = 0;  // 平均偏差
};
// Requires TheoryCount > 0.
MissFigures missFigures(const TMissQuery& value, int drawCount);

// The four filters of the miss tab as typed; nullopt = not ticked.
struct MissFilters {
    std::optional<std::string> maxPercentDeviation;  // "概率偏差≤", default "1.00"
    std::optional<std::string> minCurMiss;           // "本期遗漏≥", default "20" (an integer)
    std::optional<std::string> minTheoryDeviation;   // "理论偏差≥", default "1.00"
    std::optional<std::string> minAverageDeviation;  // "平均偏差≥", default "1.00"
};
inline constexpr std::string_view kMissFilterDefaults[] = {"1.00", "20", "1.00", "1.00"};

// A grid row: 序号, value, then the 12 figures as text ("-" for 平均遗漏,
// 平均偏差 and 上期遗漏 as the hit count asks).
struct MissRow {
    std::vector<std::string> cells;  // kMissColumnCount - 1 cells: 序号 .. 上期遗漏
    bool percentDeviationRed = false;  // negative
    bool theoryDeviationRed = false;   // positive
    bool averageDeviationRed = false;  // positive, and the hit count is not 0
};

struct MissTable {
    std::vector<MissRow> rows;
    // Fails with kMissFilterInvalid (the rows before stay) or kMissNoRows.
    base::Status status = base::Status::success();
};

// Values with TheoryCount 0 are skipped; ticked filters drop values.
MissTable missTable(const MissCounts& counts, const MissFilters& filters = {});

// Row 1 of the grid: "序号", the item ("（空）" when empty), "出现次数" .. "上期遗漏".
std::vector<std::string> missHeader(std::string_view item);
// The widths of those 13 columns.
inline constexpr int kMissWidths[] = {35, 80, 55, 63, 63, 63, 60, 60, 60, 60, 60, 60, 60};

// Row 0 of the miss and follow grids: the leaf text and "(" min "-" max "期)";
// kStatsNoItem when no leaf is selected (empty text).
std::string statsTitle(std::string_view leafText, const IssueRange& range);

}  // namespace cf::analysis
