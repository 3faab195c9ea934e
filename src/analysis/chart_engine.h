#pragma once
// The one engine of the trend charts: walks the displayed rows once and gives,
// per row, the balls and the miss numbers of the empty counted cells, then the
// statistics block and the prediction row.

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analysis/chart_catalogue.h"
#include "analysis/chart_rows.h"

namespace cf::analysis {

// A ball of the model. `linkFrom` is the row and column of the series'
// previous ball when a line joins the two.
struct ChartBall {
    int column = 0;
    std::string text;
    ChartColour colour = kChartRed;
    int series = 0;
    std::optional<std::pair<int, int>> linkFrom;  // (row, column)
};

// TMissStat: one per chart column from 10 to the last.
struct ChartColumnStats {
    int column = 0;
    bool counted = true;
    int curMiss = 1;
    int maxMiss = 1;
    int run = 0;
    int maxRun = 0;
    int hits = 0;
    int totalMiss = 0;
    bool prevHit = false;
    bool hitNow = false;
    std::string lastText = "※";

    int averageMiss() const { return hits == 0 ? maxMiss : totalMiss / hits; }
};

// The statistics rows 2-6 under the prediction row, in order.
enum class ChartStatRow { Hits, MaxMiss, AverageMiss, CurrentMiss, MaxRun };
inline constexpr ChartStatRow kChartStatRows[] = {ChartStatRow::Hits, ChartStatRow::MaxMiss,
                                                  ChartStatRow::AverageMiss, ChartStatRow::CurrentMiss,
                                                  ChartStatRow::MaxRun};
std::string_view chartStatCaption(ChartStatRow row);  // "   出 现 总 次 数" ...
int chartStatValue(const ChartColumnStats& stats, ChartStatRow row);

// The user's mark of a group in the prediction row: the marked column, or
// nothing.
using ChartGroupMarks = std::vector<std::optional<int>>;

struct ChartInput {
    const ChartDescription* chart = nullptr;
    std::span<const ChartRow> loaded;    // newest first
    std::span<const int> displayed;      // indices into loaded, display order
    std::span<const ChartRow> userRows;  // after the displayed rows, in order
    ChartGroupMarks marks;               // one per group; may be shorter
    bool tryCodes = false;               // the trial-number source
};

// The model points into the input's rows: keep them while the model is used.
struct ChartModel {
    const ChartDescription* chart = nullptr;
    // The model rows: the displayed rows, then the user rows.
    std::vector<const ChartRow*> rows;
    std::vector<std::vector<ChartBall>> balls;  // per row
    std::vector<ChartColumnStats> columns;      // columns 10 .. last
    // The miss number written in each (row, column ≥ 10) cell; 0 where there
    // is a ball or the column is not counted.
    std::vector<int> misses;
    std::vector<ChartBall> prediction;  // balls of the prediction row (row index rows.size())
    std::vector<ChartGroup> groups;

    // --- bar charts ---
    std::vector<int> barCounts;  // per chart->barValues

    // --- the distribution ---
    std::vector<std::pair<std::string, int>> codeCounts;  // ascending code

    int rowCount() const { return static_cast<int>(rows.size()); }
    int missAt(int row, int column) const;
    const ChartColumnStats* columnStats(int column) const;
    // The counted columns, ascending.
    std::vector<int> countedColumns() const;
};

ChartModel buildChartModel(const ChartInput& input);

}  // namespace cf::analysis
