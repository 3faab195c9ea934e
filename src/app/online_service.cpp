/*
 * Derives each small service's request address, transfer limits and home page from the
 * configuration, all resting on the trimmed server base.
 */
#include "app/online_service.h"

#include <algorithm>

#include "app/config_keys.h"
#include "app/online_config.h"
#include "base/trim.h"
#include "online/server_url.h"

namespace cf::app {

std::string serviceUrl(const base::TExtIniFile& config, std::string_view path) {
    const std::string base = serverBase(config);
    return base.empty() ? std::string() : online::serverUrl(base, path);
}

online::TransferLimits serviceLimits(const base::TExtIniFile& config) {
    // The configured time-out is clamped, so 0 becomes 1 second and 90 becomes 60; the byte limit
    // is always the text limit.
    const int seconds = std::clamp(readKey(config, config::kOnlineTimeout), 1, kLongestOnlineTimeout);
    return {online::kTextLimits.maxBytes, std::chrono::seconds(seconds)};
}

std::string homePage(const base::TExtIniFile& config) {
    const std::string page = base::trimmed(readKey(config, config::kHomePage), base::kWhiteSpace);
    return page.empty() ? serverBase(config) : page;
}

}  // namespace cf::app
