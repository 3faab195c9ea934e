/*
 * Counts, for each value of an item, its hits over a range and the runs of draws between hits,
 * then turns those counts into percentages and deviations against each value's share of the 1000
 * codes. countMisses keeps one start ordinal per value, so a draw touches only the values it has.
 * missFigures derives the rounded columns. missTable parses the ticked filters, skips values no
 * code can have, and builds text rows with their red flags.
 */
#include "analysis/miss_stats.h"

#include <algorithm>
#include <charconv>

#include "analysis/stats_format.h"
#include "analysis/value_membership.h"
#include "base/trim.h"
#include "core/number/value_test.h"

namespace cf::analysis {

namespace {

// The number of codes 000-999, the base of the theoretical share.
constexpr double kAllCodes = 1000.0;

// Misses are kept as the ordinal (among the counted draws) where the running
// miss began, so a draw costs only the values it has.
struct MissRun {
    // The ordinal just after the value's latest hit, or 0 before any hit.
    int start = 0;
};

void hit(TMissQuery& value, MissRun& run, int ordinal) {
    // Hits at ordinals 2 and 7 give a first miss of 2 (ordinals 0-1) and a second of 4 (ordinals
    // 3-6).
    const int miss = ordinal - run.start;
    value.TotalMiss += miss;
    value.MaxMiss = std::max(value.MaxMiss, miss);
    value.LastMiss = miss;
    value.HitCount += 1;
    run.start = ordinal + 1;
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    const std::string_view trimmed = base::trimmedView(text);
    Number number{};
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    // The whole trimmed text must parse; trailing characters or an empty text reject it.
    if (trimmed.empty() || error != std::errc{} || end != trimmed.data() + trimmed.size()) return std::nullopt;
    return number;
}

// The ticked filters as numbers; nullopt when one of them is not a number.
struct FilterLimits {
    std::optional<double> maxPercentDeviation;
    std::optional<int> minCurMiss;
    std::optional<double> minTheoryDeviation;
    std::optional<double> minAverageDeviation;
};

template <typename Number>
bool parseFilter(const std::optional<std::string>& text, std::optional<Number>& into) {
    // An unticked filter passes and leaves its limit empty. A ticked one whose text does not parse
    // fails the whole set.
    if (!text) return true;
    into = parseNumber<Number>(*text);
    return into.has_value();
}

std::optional<FilterLimits> parseFilters(const MissFilters& filters) {
    FilterLimits limits;
    const bool ok = parseFilter(filters.maxPercentDeviation, limits.maxPercentDeviation) &&
                    parseFilter(filters.minCurMiss, limits.minCurMiss) &&
                    parseFilter(filters.minTheoryDeviation, limits.minTheoryDeviation) &&
                    parseFilter(filters.minAverageDeviation, limits.minAverageDeviation);
    if (!ok) return std::nullopt;
    return limits;
}

bool passes(const FilterLimits& limits, const TMissQuery& value, const MissFigures& figures) {
    // An empty limit lets every value through its test.
    return (!limits.maxPercentDeviation || figures.percentDeviation <= *limits.maxPercentDeviation) &&
           (!limits.minCurMiss || value.CurMiss >= *limits.minCurMiss) &&
           (!limits.minTheoryDeviation || figures.theoryDeviation >= *limits.minTheoryDeviation) &&
           (!limits.minAverageDeviation || figures.averageDeviation >= *limits.minAverageDeviation);
}

MissRow missRow(const TMissQuery& value, const MissFigures& f, int number) {
    const std::string none(kNoValue);
    const bool averaged = value.HitCount > 0;
    MissRow row;
    // 上期遗漏 needs two hits: with only one, LastMiss is the run from the start of the range, not
    // between two hits.
    row.cells = {std::to_string(number),
                 value.Value,
                 std::to_string(value.HitCount),
                 formatStat(f.hitPercent),
                 formatStat(f.theoryPercent),
                 formatStat(f.percentDeviation),
                 std::to_string(value.CurMiss),
                 formatStat(f.theoryMiss),
                 formatStat(f.theoryDeviation),
                 averaged ? formatStat(f.averageMiss) : none,
                 averaged ? formatStat(f.averageDeviation) : none,
                 std::to_string(value.MaxMiss),
                 value.HitCount >= 2 ? std::to_string(value.LastMiss) : none};
    row.percentDeviationRed = f.percentDeviation < 0;
    row.theoryDeviationRed = f.theoryDeviation > 0;
    row.averageDeviationRed = averaged && f.averageDeviation > 0;
    return row;
}

}  // namespace

MissCounts countMisses(const StatsScope& scope, std::string_view item) {
    ValueMembership membership(item);
    MissCounts counts;
    counts.values.resize(membership.values().size());
    for (std::size_t v = 0; v < counts.values.size(); ++v) {
        counts.values[v].Value = membership.values()[v];
        counts.values[v].TheoryCount = number::CodeCountOfValue(item, membership.values()[v]);
    }
    std::vector<MissRun> runs(counts.values.size());
    int ordinal = 0;  // draws counted as hit or miss so far
    for (std::size_t i = 0; i < scope.history.size(); ++i) {
        if (!scope.inRange(i)) continue;
        ++counts.drawCount;
        // The last draw of the range is not scored as a hit and does not advance the ordinal. It
        // only lets each value's running miss count toward MaxMiss.
        if (i == scope.last) {
            for (std::size_t v = 0; v < runs.size(); ++v)
                counts.values[v].MaxMiss = std::max(counts.values[v].MaxMiss, ordinal - runs[v].start);
            continue;
        }
        for (int v : membership.of(scope.code(i)))
            hit(counts.values[static_cast<std::size_t>(v)], runs[static_cast<std::size_t>(v)], ordinal);
        ++ordinal;
    }
    // The run still open after the walk becomes the current miss, so a value never hit has CurMiss
    // equal to all the scored draws.
    for (std::size_t v = 0; v < runs.size(); ++v) counts.values[v].CurMiss = ordinal - runs[v].start;
    return counts;
}

MissFigures missFigures(const TMissQuery& value, int drawCount) {
    MissFigures f;
    f.theoryPercent = roundStat(value.TheoryCount / kAllCodes * 100.0);
    f.hitPercent = roundStat(drawCount > 0 ? static_cast<double>(value.HitCount) / drawCount * 100.0 : 0.0);
    f.percentDeviation = roundStat(f.hitPercent - f.theoryPercent);
    // With TheoryCount 100: theoryPercent 10 and theoryMiss 1000 / 100 - 1 = 9.
    f.theoryMiss = roundStat(kAllCodes / value.TheoryCount - 1.0);
    // The divisor of at least 1 keeps a value with no hits at an average of 0, since its TotalMiss
    // is 0.
    f.averageMiss = roundStat(static_cast<double>(value.TotalMiss) / std::max(value.HitCount, 1));
    // The deviations are taken from the already rounded figures, so they match the displayed
    // columns.
    f.theoryDeviation = roundStat(value.CurMiss - f.theoryMiss);
    f.averageDeviation = roundStat(value.CurMiss - f.averageMiss);
    return f;
}

MissTable missTable(const MissCounts& counts, const MissFilters& filters) {
    MissTable table;
    const auto limits = parseFilters(filters);
    if (!limits) {
        // The check happens before any value is looked at, so no row is built.
        table.status = base::Status::failure(std::string(kMissFilterInvalid));
        return table;
    }
    for (const auto& value : counts.values) {
        // Skipped here because missFigures divides by TheoryCount.
        if (value.TheoryCount == 0) continue;
        const MissFigures figures = missFigures(value, counts.drawCount);
        if (!passes(*limits, value, figures)) continue;
        table.rows.push_back(missRow(value, figures, static_cast<int>(table.rows.size()) + 1));
    }
    if (table.rows.empty()) table.status = base::Status::failure(std::string(kMissNoRows));
    return table;
}

std::vector<std::string> missHeader(std::string_view item) {
    return {"序号",     item.empty() ? "（空）" : std::string(item),
            "出现次数", "出现概率%", "理论概率%", "概率偏差%", "本期遗漏", "理论遗漏", "理论偏差",
            "平均遗漏", "平均偏差", "最大遗漏", "上期遗漏"};
}

std::string statsTitle(std::string_view leafText, const IssueRange& range) {
    if (leafText.empty()) return std::string(kStatsNoItem);
    // The result is the leaf text followed by "(" min "-" max "期)".
    return std::string(leafText) + "(" + range.min + "-" + range.max + "期)";
}

}  // namespace cf::analysis
