#pragma once
// Media texts and the three position selectors: a compound bet "g1,g2,g3"
// (hundreds first) or a straight code "123".

#include <optional>
#include <string>
#include <string_view>

#include "core/bets/digit_selection.h"

namespace cf::app {

// The selections a bet editor shows for a media text: a text with ","
// gives its three groups, a three-character text one character per
// position, any other text itself on every position. Nothing for an empty
// text or one with a number of groups other than three.
std::optional<bets::Selections> selectionsOfMedia(std::string_view media);

// The three selections joined by ",".
std::string mediaOfSelections(const bets::Selections& selections);

// The straight codes a compound bet stands for: the product of the three
// selection lengths.
int straightCount(const bets::Selections& selections);

}  // namespace cf::app
