#include "app/filter_dialogs/media_text.h"

#include <algorithm>

namespace cf::app {

std::optional<bets::Selections> selectionsOfMedia(std::string_view media) {
    // Two "," make three groups; with other counts the text is no media.
    const auto commas = std::count(media.begin(), media.end(), ',');
    if (commas != 0 && commas != 2) return std::nullopt;
    return bets::selectionsFromText(media);
}

std::string mediaOfSelections(const bets::Selections& selections) { return bets::joinSelections(selections); }

int straightCount(const bets::Selections& selections) {
    return static_cast<int>(bets::straightCount(selections));
}

}  // namespace cf::app
