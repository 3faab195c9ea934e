/*
 * Builds the day's draw schedule and the countdown to a draw's close. buildDayIssues spaces the
 * closes ten minutes apart from 09:00, firstOpenIssue finds the first close still ahead of a given
 * time, and countdownText formats the seconds left; a caller selects with one and counts down with
 * the other.
 */
#include "app/issue_calendar.h"

#include <algorithm>
#include <fmt/format.h>

namespace cf::app {

namespace {

constexpr int kFirstHour = 9;
constexpr int kLastHour = 22;
constexpr int kStepMinutes = 10;

}  // namespace

std::vector<DayIssue> buildDayIssues(const base::DateTime& day) {
    const base::DateTime start{day.year, day.month, day.day, kFirstHour, 0, 0};
    const base::DateTime end{day.year, day.month, day.day, kLastHour, 59, 59};
    // From 09:00:00 to 22:59:59 is 50399 seconds, which is 83 whole ten-minute steps, so the
    // loop's n + 1 makes 84 issues.
    const long long n = base::secondsBetween(start, end) / 60 / kStepMinutes;
    std::vector<DayIssue> issues;
    for (int i = 1; i <= n + 1; ++i) {
        issues.push_back({fmt::format("{:02}{:02}{:02}{:03}", day.year % 100, day.month, day.day, i),
                          start.plusSeconds((kStepMinutes * i - 2) * 60LL)});
    }
    return issues;
}

std::optional<size_t> firstOpenIssue(const std::vector<DayIssue>& issues, const base::DateTime& now) {
    for (size_t i = 0; i < issues.size(); ++i) {
        if (issues[i].close > now) return i;
    }
    return std::nullopt;
}

std::string countdownText(const base::DateTime& close, const base::DateTime& now) {
    // A close that has already passed shows as zero rather than as a negative time.
    long long left = std::max(0LL, base::secondsBetween(now, close));
    if (left >= 3600) return fmt::format("{}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
    return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

}  // namespace cf::app
