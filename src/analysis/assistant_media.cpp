/*
 * Computes one number per past draw for the media assistant and turns the series into statistics
 * and table rows. MediaQuantity chooses its computation once, from the filter name, when it is
 * constructed. walkMedia asks it for a value for every drawn record the range admits and keeps
 * only the draws that yield one. mediaStats and mediaTableRows then read those points. The table
 * path formats each value with formatStat and hands the lines to the generic assistantTableRows.
 */
#include "analysis/assistant_media.h"

#include <algorithm>

#include "analysis/stats_format.h"

namespace cf::analysis {

namespace {

// 超级对比 stores a missing match number as this value.
constexpr int kNoMatch = -10;

// The digit of "命中3位媒体个数" and its kin; -1 when there is none.
int digitIn(std::string_view item) {
    // Only the first digit found counts: "命中3位媒体个数" gives 3, and an item holding "12" still gives
    // 1.
    const auto at = item.find_first_of("0123456789");
    return at == std::string_view::npos ? -1 : item[at] - '0';
}

}  // namespace

MediaQuantity::MediaQuantity(std::string_view filterName, std::string_view item, std::span<const std::string> lines,
                             MediaMatchLookup lookup)
    : lookup_(std::move(lookup)) {
    // The three tests are separate, and at most one name can match. An unknown name leaves kind_
    // at Other, which gives 0.0 for every draw.
    if (filterName == "超级分布") kind_ = Kind::Distribution;
    if (filterName == "平均命中") kind_ = Kind::AverageHits;
    if (filterName == "超级对比") kind_ = Kind::Compare;
    hits_ = digitIn(item);
    for (const std::string& line : lines) lines_.emplace_back(line);
    // The 超级对比 item "A|B" is split at its first bar. Without a bar the whole item becomes mediaA_
    // and mediaB_ stays empty.
    const auto bar = item.find('|');
    mediaA_ = item.substr(0, bar);
    if (bar != std::string_view::npos) mediaB_ = item.substr(bar + 1);
}

std::optional<double> MediaQuantity::of(const number::Draw& draw) const {
    const number::MediaCode code(draw.result);
    switch (kind_) {
        case Kind::Distribution:
            return static_cast<double>(std::count_if(lines_.begin(), lines_.end(),
                                                     [&](const auto& line) { return line.of(code) == hits_; }));
        case Kind::AverageHits: {
            // This guards the division below. Two lines with counts 2 and 3 give roundStat(2.5).
            if (lines_.empty()) return 0.0;
            int sum = 0;
            for (const auto& line : lines_) sum += line.of(code);
            return roundStat(static_cast<double>(sum) / static_cast<double>(lines_.size()));
        }
        case Kind::Compare: {
            // A missing lookup and a missing match number both become kNoMatch, so the draw is
            // dropped instead of compared. Matches 7 and 4 give 3.
            const int a = lookup_ ? lookup_(draw.issue, mediaA_).value_or(kNoMatch) : kNoMatch;
            const int b = lookup_ ? lookup_(draw.issue, mediaB_).value_or(kNoMatch) : kNoMatch;
            if (a == kNoMatch || b == kNoMatch) return std::nullopt;
            return static_cast<double>(a - b);
        }
        case Kind::Other:
            break;
    }
    return 0.0;
}

std::vector<MediaPoint> walkMedia(std::span<const number::Draw> history, const AssistantRange& range,
                                  const MediaQuantity& quantity) {
    std::vector<MediaPoint> points;
    for (const number::Draw& draw : history) {
        // Undrawn records are skipped before the quantity is asked for, so of() never sees an
        // empty result.
        if (draw.result.empty() || !range.admits(draw.issue)) continue;
        if (const auto value = quantity.of(draw)) points.push_back({draw.issue, draw.result, *value});
    }
    return points;
}

AssistantStats mediaStats(std::span<const MediaPoint> points, MediaView view, std::string_view previousAverage) {
    const bool trend = view == MediaView::Trend;
    // With no points the start values are returned unchanged, so an empty Table view reads 200 and
    // -100.
    double minimum = trend ? 9999999 : 200, maximum = trend ? -9999999 : -100, sum = 0;
    for (const MediaPoint& point : points) {
        minimum = std::min(minimum, point.value);
        maximum = std::max(maximum, point.value);
        sum += point.value;
    }
    return {formatStat(minimum), formatStat(maximum), averageText(sum, points.size(), previousAverage)};
}

AssistantTable mediaTableRows(std::span<const MediaPoint> points, std::string_view filterName,
                              std::string_view item, const AssistantStats& stats) {
    std::vector<TableLine> lines;
    lines.reserve(points.size());
    for (const MediaPoint& point : points) lines.push_back({point.issue, point.result, formatStat(point.value)});
    return assistantTableRows(lines, filterName, item, stats);
}

}  // namespace cf::analysis
