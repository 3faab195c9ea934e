#pragma once
// A 超级媒体 condition line read back into its dialog's controls: the
// choice, the three selections and the four range boxes, each a text as
// the box shows it.

#include <optional>
#include <string_view>

#include "app/filter_dialogs/media_import.h"
#include "core/bets/digit_selection.h"

namespace cf::app {

struct SupMediaLine {
    bool remove = false;
    // Nothing when the media text does not give three selections.
    std::optional<bets::Selections> selections;
    SupMediaRanges ranges;
};

// "D|" or "K|", the media text up to ":", the match range up to the next
// ":" and the error range; a missing field is empty.
SupMediaLine supMediaLine(std::string_view line);

}  // namespace cf::app
