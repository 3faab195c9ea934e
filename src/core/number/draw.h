#pragma once
// One record of the game's draw history.

#include <string>

namespace cf::number {

struct Draw {
    std::string issue;      // stored issue text; issues compare as texts
    std::string result;     // the drawn code; empty while the issue is not drawn yet
    std::string tryNumber;  // the trial number; may be empty
    std::string startTime;  // "yyyy-mm-dd hh:nn:ss"; the history is ordered by it
};

}  // namespace cf::number
