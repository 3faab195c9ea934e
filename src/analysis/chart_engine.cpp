/*
 * Builds a ChartModel from a ChartInput. The model's rows are pointers to the displayed rows
 * followed by the user rows, and the chart kind decides the next step. A trend walks every row
 * once: each series turns the row into marks, marks in counted columns become balls, and closeRow
 * updates each column's miss and run statistics and writes the miss numbers. Prediction balls come
 * last. Bar charts count bar indices per row and distributions tally identical codes. EarlierCodes
 * lets series look back across the displayed, user and loaded rows.
 */
#include "analysis/chart_engine.h"

#include <algorithm>
#include <map>

namespace cf::analysis {

namespace {

// Indexed by the ChartStatRow value, so the order must match that enum.
constexpr std::string_view kStatCaptions[] = {"   出 现 总 次 数", "   最 大 遗 漏 值", "   平 均 遗 漏 值",
                                              "   当 前 遗 漏 值", "   最 大 连 出 值"};

// The code `back` rows earlier in time than model row `row`: the loaded
// rows are newest first; user rows follow the newest displayed row.
class EarlierCodes {
public:
    // Loaded rows are newest first, so the smallest displayed index is the newest displayed row;
    // with no displayed rows the value stays at its maximum.
    EarlierCodes(const ChartInput& in) : in_(in) {
        for (int index : in.displayed) newestShown_ = std::min(newestShown_, index);
    }

    // For a displayed row, `back` rows earlier is `back` places further into the loaded list. For
    // user row u, back ≤ u reads user row u − back, with back 0 being the row itself. Beyond that
    // it continues into the loaded rows from the newest displayed one: user row 2, back 4 reads
    // loaded(newestShown_ + 1).
    std::string_view at(int row, int back) const {
        const int shown = static_cast<int>(in_.displayed.size());
        if (row < shown) return loaded(in_.displayed[static_cast<std::size_t>(row)] + back);
        const int user = row - shown;
        if (back <= user) return in_.userRows[static_cast<std::size_t>(user - back)].charted(in_.tryCodes);
        return loaded(newestShown_ + back - user - 1);
    }

private:
    std::string_view loaded(int index) const {
        // An index outside the loaded rows gives an empty view.
        if (index < 0 || index >= static_cast<int>(in_.loaded.size())) return {};
        return in_.loaded[static_cast<std::size_t>(index)].charted(in_.tryCodes);
    }

    const ChartInput& in_;
    int newestShown_ = 0x7fffffff;
};

class TrendWalk {
public:
    // Makes one stats entry per column from kFirst up to the chart's last column, with excluded
    // columns not counted. The misses grid is rows × width zeros, balls has one list per row and
    // last_ has one entry per series.
    TrendWalk(const ChartInput& in, ChartModel& model) : in_(in), chart_(*in.chart), model_(model), earlier_(in) {
        for (int c = kFirst; c < chart_.columns; ++c) {
            ChartColumnStats stats;
            stats.column = c;
            stats.counted = std::find(chart_.excluded.begin(), chart_.excluded.end(), c) == chart_.excluded.end();
            model_.columns.push_back(stats);
        }
        width_ = static_cast<int>(model_.columns.size());
        last_.resize(chart_.series.size());
        model_.misses.assign(model_.rows.size() * static_cast<std::size_t>(width_), 0);
        model_.balls.resize(model_.rows.size());
    }

    void run() {
        for (int r = 0; r < model_.rowCount(); ++r) {
            const ChartRow& row = *model_.rows[static_cast<std::size_t>(r)];
            // The draw reads the row's charted code and looks back through earlier_ relative to
            // model row r.
            const ChartDraw draw(row.charted(in_.tryCodes), [this, r](int back) { return earlier_.at(r, back); });
            for (std::size_t s = 0; s < chart_.series.size(); ++s) placeSeries(r, s, draw);
            // Runs after every series has placed its marks, so a column hit by several series in
            // one row counts as one hit.
            closeRow(r);
        }
        predict();
    }

private:
    static constexpr int kFirst = 10;

    // Gives null for columns outside 10 .. last and for excluded columns, so marks there are
    // dropped.
    ChartColumnStats* counted(int column) {
        if (column < kFirst || column >= kFirst + width_) return nullptr;
        ChartColumnStats& stats = model_.columns[static_cast<std::size_t>(column - kFirst)];
        return stats.counted ? &stats : nullptr;
    }

    ChartBall ball(int row, std::size_t s, int column, std::string text, ChartColour colour) {
        const ChartSeries& series = chart_.series[s];
        // kSeriesColour stands for the series' own colour.
        ChartBall b{column, std::move(text), colour == kSeriesColour ? series.colour : colour, static_cast<int>(s), {}};
        // A linked ball points back to the series' previous ball and becomes the new last one.
        // predict uses the same last_, so a prediction ball links from the final row's ball.
        if (series.linked) {
            b.linkFrom = last_[s];
            last_[s] = std::make_pair(row, column);
        }
        return b;
    }

    void placeSeries(int r, std::size_t s, const ChartDraw& draw) {
        marks_.clear();
        chart_.series[s].marks(draw, marks_);
        for (ChartMark& mark : marks_) {
            ChartColumnStats* stats = counted(mark.column);
            if (stats == nullptr) continue;
            stats->hitNow = true;
            // The text is kept for the prediction row.
            stats->lastText = mark.text;
            model_.balls[static_cast<std::size_t>(r)].push_back(ball(r, s, mark.column, std::move(mark.text),
                                                                     mark.colour));
        }
    }

    void closeRow(int r) {
        int* misses = model_.misses.data() + static_cast<std::ptrdiff_t>(r) * width_;
        for (int i = 0; i < width_; ++i) {
            ChartColumnStats& c = model_.columns[static_cast<std::size_t>(i)];
            if (!c.counted) continue;
            // On a hit, curMiss − 1 empty rows since the previous hit, or since the start, go into
            // totalMiss. With hits at rows 0 and 3, row 0 adds 0, rows 1 and 2 write misses 1 and
            // 2, and row 3 adds 2.
            if (c.hitNow) {
                c.totalMiss += c.curMiss - 1;
                c.curMiss = 1;
                c.hits += 1;
            } else {
                misses[i] = c.curMiss;
                c.maxMiss = std::max(c.maxMiss, c.curMiss);
                c.curMiss += 1;
            }
            // run counts consecutive hits after the first one in a streak, so chartStatValue adds
            // 1 to maxRun.
            c.run = c.prevHit && c.hitNow ? c.run + 1 : 0;
            c.maxRun = std::max(c.maxRun, c.run);
            c.prevHit = c.hitNow;
            c.hitNow = false;
        }
    }

    // The marked column of each group as a ball of the group's series.
    void predict() {
        // The prediction row takes the index one past the last model row.
        const int row = model_.rowCount();
        // Groups index the series. A mark beyond the series count, an unmarked group or a mark on
        // an uncounted column adds no ball.
        for (std::size_t g = 0; g < in_.marks.size() && g < chart_.series.size(); ++g) {
            if (!in_.marks[g]) continue;
            const ChartColumnStats* stats = counted(*in_.marks[g]);
            if (stats == nullptr) continue;
            // The ball shows the column's last ball text, which is "※" for a column never hit.
            model_.prediction.push_back(ball(row, g, stats->column, stats->lastText, kSeriesColour));
        }
    }

    const ChartInput& in_;
    const ChartDescription& chart_;
    ChartModel& model_;
    EarlierCodes earlier_;
    int width_ = 0;
    std::vector<std::optional<std::pair<int, int>>> last_;
    ChartMarks marks_;
};

void countBars(const ChartDescription& chart, ChartModel& model, bool tryCodes) {
    model.barCounts.assign(chart.barValues.size(), 0);
    // Without a barCount function every bar count stays 0.
    if (!chart.barCount) return;
    std::vector<int> indices;
    for (const ChartRow* row : model.rows) {
        indices.clear();
        chart.barCount(row->charted(tryCodes), indices);
        for (int i : indices)
            if (i >= 0 && i < static_cast<int>(model.barCounts.size())) ++model.barCounts[static_cast<std::size_t>(i)];
    }
}

void countCodes(ChartModel& model, bool tryCodes) {
    std::map<std::string, int> counts;
    // std::map keeps the codes in ascending string order for codeCounts.
    for (const ChartRow* row : model.rows) ++counts[row->charted(tryCodes)];
    model.codeCounts.assign(counts.begin(), counts.end());
}

}  // namespace

std::string_view chartStatCaption(ChartStatRow row) { return kStatCaptions[static_cast<int>(row)]; }

int chartStatValue(const ChartColumnStats& stats, ChartStatRow row) {
    switch (row) {
    case ChartStatRow::Hits: return stats.hits;
    case ChartStatRow::MaxMiss: return stats.maxMiss;
    case ChartStatRow::AverageMiss: return stats.averageMiss();
    // curMiss − 1 is the number of rows since the column's last hit, or since the first row.
    case ChartStatRow::CurrentMiss: return stats.curMiss - 1;
    case ChartStatRow::MaxRun: return stats.maxRun + 1;
    }
    return 0;
}

int ChartModel::missAt(int row, int column) const {
    const int width = static_cast<int>(columns.size());
    // Out-of-range cells read 0, the same as cells with a ball.
    if (row < 0 || row >= rowCount() || column < 10 || column >= 10 + width) return 0;
    return misses[static_cast<std::size_t>(row * width + column - 10)];
}

const ChartColumnStats* ChartModel::columnStats(int column) const {
    if (column < 10 || column >= 10 + static_cast<int>(columns.size())) return nullptr;
    return &columns[static_cast<std::size_t>(column - 10)];
}

std::vector<int> ChartModel::countedColumns() const {
    std::vector<int> out;
    for (const ChartColumnStats& c : columns)
        if (c.counted) out.push_back(c.column);
    return out;
}

ChartModel buildChartModel(const ChartInput& input) {
    ChartModel model;
    model.chart = input.chart;
    if (input.chart == nullptr) return model;
    // Each displayed index must lie within the loaded rows.
    for (int index : input.displayed) model.rows.push_back(&input.loaded[static_cast<std::size_t>(index)]);
    for (const ChartRow& row : input.userRows) model.rows.push_back(&row);
    model.groups = chartGroups(input.chart->groups);
    switch (input.chart->kind) {
    case ChartKind::Trend: TrendWalk(input, model).run(); break;
    case ChartKind::Bars: countBars(*input.chart, model, input.tryCodes); break;
    case ChartKind::Distribution: countCodes(model, input.tryCodes); break;
    // A table keeps only the rows and groups.
    case ChartKind::Table: break;
    }
    return model;
}

}  // namespace cf::analysis
