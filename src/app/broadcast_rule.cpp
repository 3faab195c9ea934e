/*
 * Decides from the stored broadcast keys and the clock whether a fetched broadcast shows.
 * decideBroadcast only yields the texts to keep, and storeBroadcast writes them in one config
 * update.
 */
#include "app/broadcast_rule.h"

#include "app/config_keys.h"

namespace cf::app {
namespace {

// One week in seconds: a missing or unreadable key falls back to a week before now, so it counts
// as long past.
constexpr long long kWeek = 7 * 24 * 3600;

base::DateTime storedOr(const base::TExtIniFile& config, const TextKey& key, const base::DateTime& def) {
    const auto parsed = base::parseDateTime(readKey(config, key));
    if (parsed) return *parsed;
    return base::parseDate(readKey(config, key)).value_or(def);
}

}  // namespace

BroadcastDecision decideBroadcast(const base::TExtIniFile& config, const Clock& clock,
                                  const base::DateTime& requested) {
    // The zero time, which a failed fetch delivers, shows nothing and stores nothing.
    if (requested == base::DateTime{}) return {};
    const base::DateTime now = clock.now();
    const base::DateTime today = now.dateOnly();
    const base::DateTime lastModified = storedOr(config, config::kBroadcastLastModified, now.plusSeconds(-kWeek));
    const base::DateTime lastShown = storedOr(config, config::kBroadcastLastShowDate, today.plusSeconds(-kWeek));
    // The first broadcast of a day shows and records only the day. For example, LastShowDate of
    // yesterday shows the page and leaves LastModified as it is.
    if (lastShown.dateOnly() != today) return {true, std::nullopt, base::formatDate(today)};
    // On the same day a page shows again only when it is newer. For example, LastModified 10:00
    // and a request at 11:00 show the page and store 11:00.
    if (requested > lastModified) return {true, base::formatDateTime(requested), base::formatDate(today)};
    return {};
}

base::Status storeBroadcast(base::TExtIniFile& config, const BroadcastDecision& decision) {
    // Nothing to store leaves the file untouched.
    if (!decision.lastModified && !decision.lastShowDate) return base::Status::success();
    return config.update([&](base::TExtIniFile& edited) {
        if (decision.lastModified) setKey(edited, config::kBroadcastLastModified, *decision.lastModified);
        if (decision.lastShowDate) setKey(edited, config::kBroadcastLastShowDate, *decision.lastShowDate);
    });
}

}  // namespace cf::app
