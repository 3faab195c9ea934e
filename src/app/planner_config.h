#pragma once
// betplanner's own configuration file "betplanner.ini", apart from
// codefilter's: the two programs share no data. The program only reads it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/config_keys.h"
#include "base/ext_ini_file.h"

namespace cf::app {

inline constexpr std::string_view kPlannerConfigFileName = "betplanner.ini";

namespace config {
// The address of the home-page link in the calculator's bottom bar; no link
// while it is empty.
inline constexpr TextKey kPlannerHomePage{kSystem, "HomePage", ""};
}  // namespace config

struct PlannerConfigSources {
    std::optional<std::string> xdgConfigHome;  // $XDG_CONFIG_HOME
    std::optional<std::string> userHome;       // $HOME
};

// $XDG_CONFIG_HOME/betplanner/betplanner.ini, else ~/.config/betplanner/betplanner.ini.
std::filesystem::path plannerConfigPath(const PlannerConfigSources& sources);
PlannerConfigSources processPlannerConfigSources();

// The home-page address, blanks trimmed.
std::string plannerHomePage(const base::TExtIniFile& config);

}  // namespace cf::app
