#pragma once
// What a draw must look like before it is stored, by hand or from a draw
// record file: the issue in its stored form yyMMddNNN (the leading zero of
// the years 2000-2009 dropped) naming the day of its draw time, and a result
// of three digits, or none while the issue is not drawn.

#include <optional>
#include <string_view>

#include "base/date_time.h"

namespace cf::data {

// The day a stored issue names; nothing when the text is not a stored issue
// (eight or nine digits without a leading zero, of a day that exists).
std::optional<base::DateTime> issueDay(std::string_view issue);

enum class DrawFault {
    None,
    IssueForm,  // not a stored issue
    IssueDay,   // a stored issue of another day than the draw time
    Result,     // neither empty nor three digits
};

DrawFault checkDraw(std::string_view issue, const base::DateTime& drawTime, std::string_view result);

}  // namespace cf::data
