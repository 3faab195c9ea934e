#pragma once
// The media assistant: per past draw a count or average over media
// recommendation lines (超级分布, 平均命中) or the difference of two media's
// stored match numbers (超级对比).

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/assistant_range.h"
#include "analysis/assistant_table.h"
#include "core/number/draw.h"
#include "core/number/media_hits.h"

namespace cf::analysis {

// The stored match number of a media at an issue; nothing when there is none.
using MediaMatchLookup = std::function<std::optional<int>(std::string_view issue, std::string_view media)>;

// The quantity of one draw by filter name and item.
class MediaQuantity {
public:
    MediaQuantity(std::string_view filterName, std::string_view item, std::span<const std::string> lines,
                  MediaMatchLookup lookup);
    // Nothing for a draw 超级对比 leaves out (no match number for either media).
    std::optional<double> of(const number::Draw& draw) const;

private:
    enum class Kind { Distribution, AverageHits, Compare, Other };
    Kind kind_ = Kind::Other;
    int hits_ = 0;  // 超级分布: the match count counted
    std::vector<number::MediaHits> lines_;
    std::string mediaA_, mediaB_;
    MediaMatchLookup lookup_;
};

struct MediaPoint {
    std::string issue;
    std::string result;
    double value = 0;
};

// Every drawn record of the range, oldest first, that has a quantity.
std::vector<MediaPoint> walkMedia(std::span<const number::Draw> history, const AssistantRange& range,
                                  const MediaQuantity& quantity);

// Trend: minimum from 9999999, maximum from -9999999; table: from 200 and
// -100. Shortest decimal texts; the average "0.00", or `previousAverage`
// when there is no point.
enum class MediaView { Trend, Table };
AssistantStats mediaStats(std::span<const MediaPoint> points, MediaView view, std::string_view previousAverage);

AssistantTable mediaTableRows(std::span<const MediaPoint> points, std::string_view filterName,
                              std::string_view item, const AssistantStats& stats);

}  // namespace cf::analysis
