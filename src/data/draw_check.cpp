/*
 * Checks an issue against its draw: issueDay rebuilds a date from the issue's leading digits, and
 * checkDraw compares that date with the draw time's day before checking the result.
 */
#include "data/draw_check.h"

#include <algorithm>
#include <string>

#include "base/digits.h"
#include "core/number/code.h"

namespace cf::data {

std::optional<base::DateTime> issueDay(std::string_view issue) {
    if (!base::allDigits(issue) || (issue.size() != 8 && issue.size() != 9) || issue.front() == '0') return std::nullopt;
    // Pads an eight-digit issue to nine: "70120012" gives "070120", which is read as 2007-01-20.
    const std::string day = std::string(9 - issue.size(), '0') + std::string(issue.substr(0, issue.size() - 3));
    return base::parseDate("20" + day.substr(0, 2) + "-" + day.substr(2, 2) + "-" + day.substr(4, 2));
}

DrawFault checkDraw(std::string_view issue, const base::DateTime& drawTime, std::string_view result) {
    const auto day = issueDay(issue);
    if (!day) return DrawFault::IssueForm;
    if (*day != drawTime.dateOnly()) return DrawFault::IssueDay;
    if (!result.empty() && !number::isValidCode(result)) return DrawFault::Result;
    return DrawFault::None;
}

}  // namespace cf::data
