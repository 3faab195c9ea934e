/*
 * Locates betplanner's configuration file from XDG_CONFIG_HOME or HOME and reads its home-page
 * key.
 */
#include "app/planner_config.h"

#include "base/program_folder.h"
#include "base/trim.h"

namespace cf::app {

std::filesystem::path plannerConfigPath(const PlannerConfigSources& sources) {
    // With neither variable set the path is relative: ./.config/betplanner/betplanner.ini.
    const std::filesystem::path base = sources.xdgConfigHome
                                           ? std::filesystem::path(*sources.xdgConfigHome)
                                           : std::filesystem::path(sources.userHome.value_or(".")) / ".config";
    return base / "betplanner" / kPlannerConfigFileName;
}

PlannerConfigSources processPlannerConfigSources() {
    // Keeping the lookup separate lets plannerConfigPath be given any sources.
    return {base::environment("XDG_CONFIG_HOME"), base::environment("HOME")};
}

std::string plannerHomePage(const base::TExtIniFile& config) {
    return base::trimmed(readKey(config, config::kPlannerHomePage), base::kWhiteSpace);
}

}  // namespace cf::app
