#pragma once
// Civil date and time (local time, no zone) and the system's texts for them:
// "yyyy-mm-dd", "hh:nn:ss" and "yyyy-mm-dd hh:nn:ss".

#include <chrono>
#include <compare>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace cf::base {

struct DateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const DateTime&) const = default;

    std::chrono::local_seconds toLocalSeconds() const;
    static DateTime fromLocalSeconds(std::chrono::local_seconds t);

    DateTime plusSeconds(long long seconds) const;
    // The date at 00:00:00.
    DateTime dateOnly() const { return DateTime{year, month, day, 0, 0, 0}; }
};

// Seconds from `from` to `to` (negative when `to` is earlier).
long long secondsBetween(const DateTime& from, const DateTime& to);

std::string formatDate(const DateTime& t);      // yyyy-mm-dd
std::string formatTime(const DateTime& t);      // hh:nn:ss
std::string formatDateTime(const DateTime& t);  // yyyy-mm-dd hh:nn:ss

// Parsing accepts one or two digits for every field but the four-digit
// year and refuses dates and times that do not exist.
std::optional<DateTime> parseDate(std::string_view text);
std::optional<DateTime> parseTime(std::string_view text);  // date part 1899-12-30
std::optional<DateTime> parseDateTime(std::string_view text);

// A moment of the system clock in the machine's local time.
DateTime localTime(std::time_t moment);
// The machine's local time now.
DateTime localNow();

}  // namespace cf::base
