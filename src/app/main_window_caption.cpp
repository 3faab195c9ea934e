/*
 * Builds the main window caption from the title, the agent label and the version. Only version
 * type "0" with a known file time adds the build date, with the year cut to its last two digits
 * and the month and day padded to two.
 */
#include "app/main_window_caption.h"

#include <fmt/format.h>

namespace cf::app {

std::string mainWindowCaption(std::string_view agentLabel, std::string_view versionType,
                              const std::optional<base::DateTime>& programFileTime) {
    std::string caption = fmt::format("{}{} {}", kApplicationTitle, agentLabel, kVersion);
    if (versionType == "0" && programFileTime) {
        const auto& t = *programFileTime;
        caption += fmt::format(" Build {:02}{:02}{:02}", t.year % 100, t.month, t.day);
    }
    return caption;
}

}  // namespace cf::app
