/*
 * Builds an IndicatorContext from the selected issue, its preceding result from the database, and
 * the loaded history and its cache.
 */
#include "data/issue_context.h"

namespace cf::data {

number::IndicatorContext indicatorContextFor(const Tdm3D& db, const TKjInfo& history, std::string_view selectedIssue) {
    return {std::string(selectedIssue), db.LatestResultBefore(selectedIssue), history.Draws(), db.LotteryId(),
            &history.Cache()};
}

}  // namespace cf::data
