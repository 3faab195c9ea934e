#pragma once
// What the program sets up before any window: the program folder, the
// configuration object and the user folder.

#include <filesystem>
#include <memory>
#include <optional>

#include "base/ext_ini_file.h"
#include "base/program_folder.h"

namespace cf::app {

struct ProgramEnvironment {
    base::ProgramFolder folder;
    std::unique_ptr<base::TExtIniFile> config;
};

// Resolves the program folder (creating it when missing) and opens its
// configuration file.
ProgramEnvironment startProgram(std::optional<std::filesystem::path> homeOption);

}  // namespace cf::app
