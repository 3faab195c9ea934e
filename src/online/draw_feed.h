#pragma once
// The draw feed of the draw-data server: one XML document per day at
// server base + "data/jxssc/" + yyyymmdd + ".xml", root element "data", one
// child per draw with the attributes qh (issue), hm (five drawn digits),
// rq (date) and sj (time, hours and minutes); the game-rule statements at
// server base + "data/jxssc/LotRule.sql".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "core/number/draw.h"

namespace cf::online {

// "yyyymmdd".
std::string dayText(const base::DateTime& day);
// A server base without a final "/" gets one.
std::string feedDayUrl(std::string_view serverBase, const base::DateTime& day);
std::string gameRuleUrl(std::string_view serverBase);

// A draw element's attributes as they stand.
struct FeedDraw {
    std::string qh;
    std::string hm;
    std::string rq;
    std::string sj;
};

struct FeedDocument {
    enum class Kind { Malformed, OtherRoot, Draws };
    Kind kind = Kind::Malformed;
    std::vector<FeedDraw> draws;  // in document order
};

FeedDocument parseFeedDocument(std::string_view xml);

// The draw to store: the issue unchanged, the last three of the five drawn digits,
// the time rq + " " + sj + ":00". Nothing when hm is not five digits or the time
// is not a date and time.
std::optional<number::Draw> drawOf(const FeedDraw& element);

}  // namespace cf::online
