#pragma once
// The day's issues: 84 draws, the first closing at 09:08, one every ten
// minutes, the last at 22:58. Issue texts are yyMMdd and the three-digit
// number of the draw ("090120012").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

namespace cf::app {

struct DayIssue {
    std::string text;     // "090120012"
    base::DateTime close;
};

std::vector<DayIssue> buildDayIssues(const base::DateTime& day);

// The first issue whose close is later than `now`; nothing once all closed.
std::optional<size_t> firstOpenIssue(const std::vector<DayIssue>& issues, const base::DateTime& now);

// The remaining time close - now: "h:mm:ss" while an hour or more is left
// (early in the morning), "mm:ss" otherwise.
std::string countdownText(const base::DateTime& close, const base::DateTime& now);

}  // namespace cf::app
