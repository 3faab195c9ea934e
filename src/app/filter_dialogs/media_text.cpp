#include "app/filter_dialogs/media_text.h"

#include "core/number/matching.h"

namespace cf::app {

std::optional<bets::Selections> selectionsOfMedia(std::string_view media) {
    if (media.empty()) return std::nullopt;
    if (media.find(',') != std::string_view::npos) {
        const auto groups = number::splitList(media);
        if (groups.size() != 3) return std::nullopt;
        return bets::Selections{std::string(groups[0]), std::string(groups[1]), std::string(groups[2])};
    }
    if (media.size() == 3)
        return bets::Selections{std::string(1, media[0]), std::string(1, media[1]), std::string(1, media[2])};
    return bets::Selections{std::string(media), std::string(media), std::string(media)};
}

std::string mediaOfSelections(const bets::Selections& s) { return s[0] + "," + s[1] + "," + s[2]; }

int straightCount(const bets::Selections& s) { return static_cast<int>(s[0].size() * s[1].size() * s[2].size()); }

}  // namespace cf::app
