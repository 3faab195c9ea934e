#include "app/program_start.h"

#include "app/config_keys.h"

namespace cf::app {

ProgramEnvironment startProgram(std::optional<std::filesystem::path> homeOption) {
    base::ProgramFolder folder(base::resolveProgramFolder(base::processProgramFolderSources(std::move(homeOption))));
    auto config = std::make_unique<base::TExtIniFile>(folder.path(kConfigFileName));
    return ProgramEnvironment{std::move(folder), std::move(config)};
}

}  // namespace cf::app
