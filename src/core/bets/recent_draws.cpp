/*
 * Answers recent draw results before an issue from the stored context's draw history.
 */
#include "core/bets/recent_draws.h"

#include "core/number/recent_draw_match.h"

namespace cf::bets {

CodeList HistoryRecentDraws::resultsBefore(std::string_view issue, int count) const {
    return number::recentDrawValues(issue, false, count, context_);
}

}  // namespace cf::bets
