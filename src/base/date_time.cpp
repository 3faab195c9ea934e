/*
 * Parses and formats civil date-times, and does their arithmetic by converting through std::chrono
 * local_seconds, which handles month lengths and leap years. Parsing reads the fields from left to
 * right with small helpers that consume the front of a string_view. It then checks that the whole
 * text was used and that the date or time exists.
 */
#include "base/date_time.h"

#include <array>
#include <ctime>

#include <fmt/format.h>

namespace cf::base {

namespace {

using namespace std::chrono;

// Reads an unsigned number of `minDigits` to `maxDigits` digits from the
// front of `text`, removing it.
std::optional<int> takeNumber(std::string_view& text, size_t minDigits, size_t maxDigits) {
    // Stops at the first non-digit or after maxDigits. When there are too few digits the text is
    // left untouched. For example, "12-3" read with one to two digits yields 12 and leaves "-3".
    size_t n = 0;
    int value = 0;
    while (n < text.size() && n < maxDigits && text[n] >= '0' && text[n] <= '9') {
        value = value * 10 + (text[n] - '0');
        ++n;
    }
    if (n < minDigits) return std::nullopt;
    text.remove_prefix(n);
    return value;
}

bool takeChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

// Three numbers separated by `sep`; the first has `firstMin` to `firstMax`
// digits, the others one or two.
std::optional<std::array<int, 3>> takeTriple(std::string_view& text, char sep, size_t firstMin, size_t firstMax) {
    auto a = takeNumber(text, firstMin, firstMax);
    if (!a || !takeChar(text, sep)) return std::nullopt;
    auto b = takeNumber(text, 1, 2);
    if (!b || !takeChar(text, sep)) return std::nullopt;
    auto c = takeNumber(text, 1, 2);
    if (!c) return std::nullopt;
    return std::array<int, 3>{*a, *b, *c};
}

// year_month_day::ok() checks the day against the month's length, so 2023-02-29 is refused and
// 2024-02-29 is accepted.
bool validDate(int y, int m, int d) {
    return year_month_day{year{y}, month{unsigned(m)}, day{unsigned(d)}}.ok();
}

// Hour 24 and a leap second of 60 are both refused.
bool validTime(int h, int n, int s) {
    return h >= 0 && h < 24 && n >= 0 && n < 60 && s >= 0 && s < 60;
}

}  // namespace

local_seconds DateTime::toLocalSeconds() const {
    local_days days{year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                                   std::chrono::day{unsigned(day)}}};
    return days + hours{hour} + minutes{minute} + seconds{second};
}

DateTime DateTime::fromLocalSeconds(local_seconds t) {
    // Uses floor rather than truncation, so a moment before the epoch still gets a time of day
    // from 00:00:00 to 23:59:59 within its own date.
    auto days = floor<std::chrono::days>(t);
    year_month_day ymd{days};
    hh_mm_ss hms{t - days};
    return DateTime{int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())),
                    int(hms.hours().count()), int(hms.minutes().count()), int(hms.seconds().count())};
}

DateTime DateTime::plusSeconds(long long s) const {
    // The round trip carries any overflow into the date: 2024-02-28 23:59:30 plus 60 gives
    // 2024-02-29 00:00:30.
    return fromLocalSeconds(toLocalSeconds() + seconds{s});
}

long long secondsBetween(const DateTime& from, const DateTime& to) {
    return (to.toLocalSeconds() - from.toLocalSeconds()).count();
}

std::string formatDate(const DateTime& t) {
    return fmt::format("{:04}-{:02}-{:02}", t.year, t.month, t.day);
}

std::string formatTime(const DateTime& t) {
    return fmt::format("{:02}:{:02}:{:02}", t.hour, t.minute, t.second);
}

std::string formatDateTime(const DateTime& t) {
    return formatDate(t) + " " + formatTime(t);
}

std::optional<DateTime> parseDate(std::string_view text) {
    // The year must have exactly four digits. The empty-rest check refuses "2024-01-05x", while
    // "2024-1-5" is accepted as 2024-01-05.
    auto ymd = takeTriple(text, '-', 4, 4);
    if (!ymd || !text.empty() || !validDate((*ymd)[0], (*ymd)[1], (*ymd)[2])) return std::nullopt;
    return DateTime{(*ymd)[0], (*ymd)[1], (*ymd)[2], 0, 0, 0};
}

std::optional<DateTime> parseTime(std::string_view text) {
    auto hms = takeTriple(text, ':', 1, 2);
    if (!hms || !text.empty() || !validTime((*hms)[0], (*hms)[1], (*hms)[2])) return std::nullopt;
    DateTime t;
    t.hour = (*hms)[0];
    t.minute = (*hms)[1];
    t.second = (*hms)[2];
    return t;
}

std::optional<DateTime> parseDateTime(std::string_view text) {
    // Only the first blank splits the text. A second blank lands in the time part, which then
    // fails, so exactly one space is allowed.
    auto blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    auto date = parseDate(text.substr(0, blank));
    auto time = parseTime(text.substr(blank + 1));
    if (!date || !time) return std::nullopt;
    return DateTime{date->year, date->month, date->day, time->hour, time->minute, time->second};
}

DateTime localTime(std::time_t moment) {
    std::tm tm{};
    localtime_r(&moment, &tm);
    // std::tm counts years from 1900 and months from zero.
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

DateTime localNow() { return localTime(std::time(nullptr)); }

}  // namespace cf::base
