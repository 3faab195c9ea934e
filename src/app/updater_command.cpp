/*
 * Decides how an offered update is carried out. When the configuration names an updater, it is run
 * with the prepared arguments; otherwise the update address is to be opened.
 */
#include "app/updater_command.h"

#include <algorithm>

#include "app/config_keys.h"
#include "base/trim.h"

namespace cf::app {
namespace {

std::string withoutBlanks(std::string_view text) {
    std::string result(text);
    // Each blank becomes "?", so "/opt/my app/cf" becomes "/opt/my?app/cf". Tabs and other white
    // space are kept as they are.
    std::replace(result.begin(), result.end(), ' ', '?');
    return result;
}

}  // namespace

std::vector<std::string> updaterArguments(std::string_view programPath, std::string_view updateUrl) {
    return {withoutBlanks(programPath), withoutBlanks(updateUrl), withoutBlanks(kProgramTitle), "1"};
}

UpdateStep updateStep(const base::TExtIniFile& config, std::string_view programPath, std::string_view updateUrl) {
    // A configured value made only of white space counts as no updater, so the address is opened
    // instead.
    const std::string updater = base::trimmed(readKey(config, config::kUpdaterCommand), base::kWhiteSpace);
    if (updater.empty()) return {UpdateStep::Kind::OpenAddress, "", {}, std::string(updateUrl)};
    return {UpdateStep::Kind::RunUpdater, updater, updaterArguments(programPath, updateUrl), ""};
}

}  // namespace cf::app
