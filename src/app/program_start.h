#pragma once
// What the program sets up before any window: the program folder, the
// configuration object and the user folder.

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "base/ext_ini_file.h"
#include "base/program_folder.h"

namespace cf::app {

// A program folder that cannot be created or used; the message names it.
class ProgramFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ProgramEnvironment {
    base::ProgramFolder folder;
    std::unique_ptr<base::TExtIniFile> config;
};

// Resolves the program folder (creating it when missing), removes what
// interrupted saves left there, installs the default page templates it lacks
// and opens its configuration file. Throws ProgramFolderError when the folder
// cannot be used.
ProgramEnvironment startProgram(std::optional<std::filesystem::path> homeOption);

}  // namespace cf::app
