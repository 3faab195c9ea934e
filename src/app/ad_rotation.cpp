/*
 * Advances the advertisement rotation by one timer tick, changing the picture only when the
 * countdown has run out.
 */
#include "app/ad_rotation.h"

namespace cf::app {

void AdRotation::setAds(online::AdList ads) {
    ads_ = std::move(ads);
    if (index_ >= ads_.size()) index_ = 0;
}

std::optional<online::AdRecord> AdRotation::tick() {
    if (ads_.empty()) return std::nullopt;
    // Example: stayTime 3 sets the countdown to 3; the next ticks take it to 2, 1 and 0, and the
    // fourth tick moves on.
    if (--countdown_ >= 0) return std::nullopt;
    index_ = (index_ + 1) % ads_.size();
    const online::AdRecord& ad = ads_[index_];
    // A missing picture leaves the countdown negative, so the next tick moves on at once.
    if (!exists_(ad.localFile)) return std::nullopt;
    countdown_ = ad.stayTime;
    return ad;
}

}  // namespace cf::app
