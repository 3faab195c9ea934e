#include "core/bets/recent_draws.h"

namespace cf::bets {

CodeList HistoryRecentDraws::resultsBefore(std::string_view issue, int count) const {
    CodeList results;
    const auto& history = context_.history;
    int rows = 0;
    for (auto it = history.rbegin(); it != history.rend() && rows < count; ++it) {
        if (!(it->issue < issue)) continue;
        ++rows;
        if (!it->result.empty()) results.push_back(it->result);
    }
    return results;
}

}  // namespace cf::bets
