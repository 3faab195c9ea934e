#pragma once
// The condition lines of the 平均命中 dialog: the range line "0.35-0.85"
// first, then one media text each.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cf::app {

inline constexpr std::string_view kNoMediaText = "对不起，媒体推荐投注不能为空！";
inline constexpr std::string_view kBadAverageRange = "对不起，请输入正确的平均命中范围值！";

struct AverageRange {
    std::string min = "0.35";
    std::string max = "0.85";
};

struct ShotAvgLines {
    std::vector<std::string> lines;
    // Why there are no lines; empty when there are.
    std::string message;
};

// No lines, and the message, without a media text or with a bound that is
// no decimal number.
ShotAvgLines shotAvgLines(const AverageRange& range, const std::vector<std::string>& media);

struct ShotAvgSettings {
    // From a first line holding "-"; nothing when there is none.
    std::optional<AverageRange> range;
    std::vector<std::string> media;
};

ShotAvgSettings splitShotAvgLines(std::vector<std::string> lines);

}  // namespace cf::app
